#include "tests/support/SpoiltCopy.h"

#include "platform/Files.h"
#include "tests/support/TempFolder.h"

namespace corvel {

// Reads the running program through /proc/self/exe, so it needs Linux. The copy's name is fixed,
// so use one folder for each copy.
std::filesystem::path SpoiltCopy(const TempFolder& folder, const std::function<void(std::string& bytes)>& spoil) {
    std::string bytes = Files::Read("/proc/self/exe");
    spoil(bytes);
    const std::filesystem::path copy = folder / "copy";
    Files::Write(copy, bytes);
    return copy;
}

}  // namespace corvel
