/*
 * Reports the popups that are open by their active aliases.
 */
#include "tools/drive/Sight.h"
#include "ui/popups/PopUp.h"

namespace corvel::drive {

std::vector<std::string> OpenPopups() {
    return PopUp::ActiveAliases();
}

}  // namespace corvel::drive
