#pragma once

#include <filesystem>

namespace corvel {

/// Where the game keeps its files.
class Folders {
public:
    Folders() = delete;

    /// Saves and whatever else must last: "corvel" in the user's XDG data folder.
    static std::filesystem::path Data();
    /// Files that may be lost: "corvel" in the user's XDG cache folder.
    static std::filesystem::path Cache();
    /// The baked assets: "assets" beside the folder that holds the executable.
    static std::filesystem::path Assets();

    /// The cache moves along, to "cache" inside it, so that such a run touches nothing else.
    static void SetData(const std::filesystem::path& folder);
    static void SetAssets(const std::filesystem::path& folder);

    /// Makes the data and cache folders. Throws a `FileError` unless the data folder can then be written to.
    static void Prepare();
};

}  // namespace corvel
