#pragma once

#include <string>

#include "core/image_dictionary/CorvelImageDictionary.h"
#include "game/session/KeyData.h"
#include "ui/kit/Place.h"

namespace corvel {

/// Paints the letter tiles in the kit's colours, afresh for each size at which they are shown.
class KeyTiles : public KeyTilePainter {
public:
    /// "g_A" for a green A. A colour that is out of range gives the letter alone.
    static std::string NameOf(ImgKeyEnum colour, const std::string& letter);

    /// Where a tile goes in a square cell: its face covers the cell, and its lip and shadow hang below.
    static kit::Place InCell();

    /// The hollow that a tile's face would cover, in a sprite of the same shape.
    static SpritePtr Hollow(Color color);

    SpritePtr Paint(const std::string& key) override;
};

}  // namespace corvel
