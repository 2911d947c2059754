#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/json/Members.h"

namespace corvel {

/// The game's assets by name. A name gives one shared object of each type, kept for the whole run; a backslash in a
/// name counts as a slash. Main thread only.
///
/// A type with `static std::shared_ptr<T> LoadResource(const std::string& name)` loads itself: it answers null for a
/// missing asset and may throw for a broken one. Any other JSON record is read from `settings/<name>.json`. Whatever
/// is neither has to be provided.
class Resources {
public:
    /// Null when the asset is missing or broken. A broken one is logged.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return std::static_pointer_cast<T>(Find(typeid(T), name, &Read<T>));
    }

    /// As Load, answering at the start of the next frame.
    template <class T>
    static void LoadAsync(std::string_view name, std::function<void(std::shared_ptr<T>)> onLoaded) {
        Later([name = std::string(name), onLoaded = std::move(onLoaded)] {
            if (onLoaded) onLoaded(Load<T>(name));
        });
    }

    /// Puts an object made in code under a name, ahead of any file. Null makes the asset count as missing.
    template <class T>
    static void Provide(std::string_view name, std::shared_ptr<T> asset) {
        Keep(typeid(T), name, std::move(asset));
    }

    /// The bytes of a file in `Folders::Assets()`. None when it is missing or the path leads out of the folder.
    static std::optional<std::string> ReadFile(std::string_view path);

    /// Lets go of everything loaded and provided.
    static void Clear();

private:
    using Reader = std::shared_ptr<void> (*)(const std::string& name);

    template <class T>
    static std::shared_ptr<void> Read([[maybe_unused]] const std::string& name) {
        if constexpr (requires { T::LoadResource(name); }) {
            return std::const_pointer_cast<T>(T::LoadResource(name));
        } else if constexpr (JsonRecord<T>) {
            const std::optional<std::string> text = ReadFile("settings/" + name + ".json");
            if (!text) return nullptr;
            auto record = std::make_shared<T>();
            ReadJson(Json::Parse(*text), *record);
            return record;
        } else {
            return nullptr;
        }
    }

    static std::shared_ptr<void> Find(std::type_index type, std::string_view name, Reader reader);
    static void Keep(std::type_index type, std::string_view name, std::shared_ptr<void> asset);
    static void Later(std::function<void()> work);
};

}  // namespace corvel
