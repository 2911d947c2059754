/*
 * Works out the data, cache and asset folders, from a chosen folder if one was set and otherwise
 * from the environment or the place of the executable. `Prepare` creates the first two where they
 * then point, so a data folder has to be chosen before it runs.
 */
#include "platform/Folders.h"

#include <cstdlib>
#include <optional>
#include <system_error>

#include <unistd.h>

#include "platform/Files.h"

namespace corvel {
namespace {

using std::filesystem::path;

std::optional<path> chosenData;
std::optional<path> chosenAssets;

path FromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

path XdgFolder(const char* variable, const char* belowHome) {
    // The convention has a relative path ignored.
    const path base = FromEnvironment(variable);
    // For data, "/srv/data" in the variable gives "/srv/data/corvel", while "data" with a HOME of
    // "/home/user" gives "/home/user/.local/share/corvel".
    return (base.is_absolute() ? base : FromEnvironment("HOME") / belowHome) / "corvel";
}

path AssetsOfExecutable() {
    std::error_code ignored;
    // "/opt/game/bin/corvel" leads to "/opt/game/assets".
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "assets";
}

}  // namespace

path Folders::Data() {
    return chosenData ? *chosenData : XdgFolder("XDG_DATA_HOME", ".local/share");
}

path Folders::Cache() {
    return chosenData ? *chosenData / "cache" : XdgFolder("XDG_CACHE_HOME", ".cache");
}

path Folders::Assets() {
    static const path standard = AssetsOfExecutable();
    return chosenAssets.value_or(standard);
}

void Folders::SetData(const path& folder) {
    chosenData = folder;
}

void Folders::SetAssets(const path& folder) {
    chosenAssets = folder;
}

void Folders::Prepare() {
    Files::MakeFolder(Data());
    // A read-only folder that already exists passes `MakeFolder`, so permission to add files is
    // checked apart.
    if (::access(Data().c_str(), W_OK | X_OK) != 0) throw FileError("cannot write to " + Data().string());
    // The game plays without a cache; whoever writes there reports its own failure.
    std::error_code ignored;
    std::filesystem::create_directories(Cache(), ignored);
}

}  // namespace corvel
