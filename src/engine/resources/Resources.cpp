/*
 * Keeps one cache keyed by name and type, which `Find` consults before it calls the reader for
 * that type. `Keep` writes into the same cache, so provided objects take precedence over files.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "engine/base/MainThread.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Log.h"

namespace corvel {
namespace {

using Cache = std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>>;

Cache& Assets() {
    static Cache assets;
    return assets;
}

std::string WithSlashes(std::string_view name) {
    std::string slashed(name);
    std::ranges::replace(slashed, '\\', '/');
    return slashed;
}

bool LeadsOutside(const std::filesystem::path& path) {
    // Joining an absolute path with `/` would discard the assets folder. Any `..` part is refused,
    // even in `a/../b`, which would stay inside.
    return path.is_absolute() || std::ranges::count(path, "..") > 0;
}

}  // namespace

std::optional<std::string> Resources::ReadFile(std::string_view path) {
    if (LeadsOutside(path)) return std::nullopt;
    return Files::TryRead(Folders::Assets() / path);
}

void Resources::Clear() {
    // The swap empties the cache before the old entries are destroyed, so a destructor that asks
    // for assets does not meet a half-cleared map.
    Cache().swap(Assets());
}

std::shared_ptr<void> Resources::Find(std::type_index type, std::string_view name, Reader reader) {
    const Cache::key_type key(WithSlashes(name), type);
    // A null that was provided is found here too and returned without trying a file.
    if (const auto kept = Assets().find(key); kept != Assets().end()) return kept->second;
    if (LeadsOutside(key.first)) return nullptr;
    try {
        std::shared_ptr<void> asset = reader(key.first);
        // Only successes are kept, so a missing or broken asset is tried again at the next
        // request.
        if (asset) Assets()[key] = asset;
        return asset;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("The asset \"{}\" cannot be read: {}", name, error.what()));
        return nullptr;
    }
}

void Resources::Keep(std::type_index type, std::string_view name, std::shared_ptr<void> asset) {
    Assets()[{WithSlashes(name), type}] = std::move(asset);
}

void Resources::Later(std::function<void()> work) {
    MainThread::Post(std::move(work));
}

}  // namespace corvel
