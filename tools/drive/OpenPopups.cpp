#include "tools/drive/Sight.h"

namespace corvel::drive {

std::vector<std::string> OpenPopups() {
    return {};
}

}  // namespace corvel::drive
