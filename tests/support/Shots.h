#pragma once

#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "platform/Folders.h"

namespace corvel {

/// Where a test leaves a screenshot for people to look at: build/shots/<name>.png.
inline std::filesystem::path ShotFile(const std::string& name) {
    const std::filesystem::path folder = Folders::Assets().parent_path() / "shots";
    Files::MakeFolder(folder);
    return folder / (name + ".png");
}

}  // namespace corvel
