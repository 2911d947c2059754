#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace corvel {

class TempFolder;

/// A copy of the running test program in the folder, with `spoil` applied to its bytes, for a reader of program files
/// to be tried on.
std::filesystem::path SpoiltCopy(const TempFolder& folder, const std::function<void(std::string& bytes)>& spoil);

}  // namespace corvel
