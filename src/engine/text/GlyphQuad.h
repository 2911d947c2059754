#pragma once

#include "engine/draw/Mesh.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace corvel {

/// Adds a glyph, grown by `outline` units, from a picture in the atlas whose pixels match those of the screen.
void AddGlyphQuad(Mesh& mesh, const FontPtr& font, const TextLayout::Glyph& glyph, float outline, Color color,
                  float pixelsPerUnit);

}  // namespace corvel
