#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/resources/Resources.h"

namespace corvel {

/// One asset named by another, such as a clip in the sound settings. It is loaded on first use, and its JSON form is
/// just the resource name.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::string name) : name(std::move(name)) {}
    /// Wraps an object made in code.
    Asset(std::shared_ptr<T> asset) : loaded(std::move(asset)) {}

    const std::string& Name() const { return name; }

    /// Null when nothing is named or the resource is missing.
    std::shared_ptr<T> Get() const {
        if (!loaded && !name.empty()) loaded = Resources::Load<T>(name);
        return loaded;
    }

private:
    std::string name;
    mutable std::shared_ptr<T> loaded;
};

template <class T>
struct JsonForm<Asset<T>> {
    static Json Write(const Asset<T>& asset) { return asset.Name(); }
    static void Read(const Json& json, Asset<T>& asset, Absent) { asset = Asset<T>(FromJson<std::string>(json)); }
};

}  // namespace corvel
