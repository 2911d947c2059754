/*
 * Keeps every added picture, lays them all out anew in one atlas on each packing, and cuts a
 * sprite from it on request.
 */
#include "services/image_download/TexturePacker.h"

namespace corvel {

SpritePackerData::SpritePackerData(std::string name, const corvel::Rect& rect, Vec2 scale) : Name(std::move(name)) {
    SetRect(rect, scale);
}

void SpritePackerData::SetRect(const corvel::Rect& rect, Vec2 scale) {
    // The rectangle comes in as fractions of the atlas: 0.25 of a width of 2048 becomes pixel 512.
    Rect = {rect.min * scale, rect.max * scale};
}

TexturePacker::TexturePacker(glm::ivec2 size) : atlas{.bitmap = Bitmap(size)} {
    // Old entries would point into another packer's atlas.
    spritesData.clear();
}

void TexturePacker::AddTexture(const std::string& name, Bitmap texture) {
    if (!spritesData.contains(name) && !textures.ContainsKey(name)) textures.Set(name, std::move(texture));
}

void TexturePacker::PackTextures(int padding, int maximumAtlasSize) {
    atlas = PackBitmaps(textures.Values(), padding, maximumAtlasSize);
    // Names and rectangles are paired by index, so `Keys` and `Values` must list the pictures in
    // the same order.
    const std::vector<std::string> names = textures.Keys();
    for (size_t i = 0; i < atlas.rects.size(); ++i) {
        spritesData.insert_or_assign(names[i], SpritePackerData(names[i], atlas.rects[i], GetAtlasSize()));
    }
}

SpritePtr TexturePacker::GetImage(const std::string& name) const {
    const auto found = spritesData.find(name);
    return found == spritesData.end() ? nullptr : Sprite::FromBitmap(atlas.Cut(found->second.Rect), name);
}

}  // namespace corvel
