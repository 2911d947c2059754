#pragma once

#include <memory>
#include <string>

#include "core/persistence/SerializableDictionary.h"
#include "engine/draw/Sprite.h"
#include "engine/json/MathForms.h"
#include "engine/resources/Asset.h"

namespace corvel {

/// Picture keys to the resource names of sprites.
using ImageSerDic = SerializableDictionary<std::string, Asset<Sprite>>;
using ColorSerDic = SerializableDictionary<std::string, Color>;

/// A picture list with a name, for settings that hold several.
struct ImageDictionary_wrapper {
    std::string Alias = "New ImageDicctionary";
    ImageSerDic Dictionary;

    void Describe(Members& m) {
        m("Alias", Alias);
        m("Dictionary", Dictionary);
    }
};

/// Base of a settings asset `T` with one shared instance, which is loaded from `T::PrefsPathFromResources`.
template <class T>
class ImageDictionary_Template {
public:
    /// Null while the asset is missing; each call then tries again.
    static std::shared_ptr<T> instance() {
        if (!shared) shared = Resources::Load<T>(T::PrefsPathFromResources);
        return shared;
    }

    static void SetSingletonInstanceTo(std::shared_ptr<T> newInstance) { shared = std::move(newInstance); }

protected:
    /// Null when the asset, the key or the sprite is missing.
    static SpritePtr Lookup(ImageSerDic T::* table, const std::string& key) {
        const std::shared_ptr<T> dictionary = instance();
        const Asset<Sprite>* sprite = dictionary ? ((*dictionary).*table).Find(key) : nullptr;
        return sprite ? sprite->Get() : nullptr;
    }

private:
    static inline std::shared_ptr<T> shared;
};

}  // namespace corvel
