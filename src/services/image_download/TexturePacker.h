#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/draw/Packing.h"
#include "engine/draw/Sprite.h"
#include "engine/json/OrderedMap.h"

namespace corvel {

/// Where one picture lies in the atlas.
struct SpritePackerData {
    std::string Name;
    /// In pixels from the bottom left.
    corvel::Rect Rect;

    explicit SpritePackerData(std::string name) : Name(std::move(name)) {}
    SpritePackerData(std::string name, const corvel::Rect& rect, Vec2 scale);

    void SetRect(const corvel::Rect& rect, Vec2 scale);
};

/// Packs named pictures into one atlas, and cuts sprites from it.
class TexturePacker {
public:
    /// Shared by all packers, and emptied by each new one.
    static inline std::map<std::string, SpritePackerData> spritesData;

    explicit TexturePacker(glm::ivec2 size);
    TexturePacker(int width, int height) : TexturePacker(glm::ivec2(width, height)) {}

    /// A name that is packed or waiting keeps the picture that it has.
    void AddTexture(const std::string& name, Bitmap texture);
    /// Packs anew everything that has been added so far.
    void PackTextures(int padding, int maximumAtlasSize);
    /// Null until the name has been packed.
    SpritePtr GetImage(const std::string& name) const;

    const OrderedMap<std::string, Bitmap>& TexturesHelper() const { return textures; }
    const Bitmap& AtlasTexture() const { return atlas.bitmap; }
    Vec2 GetAtlasSize() const { return atlas.bitmap.Size(); }
    /// Of the last packing, as fractions of the atlas.
    const std::vector<Rect>& Rects() const { return atlas.rects; }
    void SetRects(std::vector<Rect> rects) { atlas.rects = std::move(rects); }

private:
    OrderedMap<std::string, Bitmap> textures;
    PackedSheet atlas;
};

}  // namespace corvel
