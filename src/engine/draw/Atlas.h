#pragma once

#include <cstdint>
#include <optional>

#include "engine/draw/Texture.h"

namespace corvel {

/// The one texture that glyphs, shapes and small pictures share, so that they are drawn together.
///
/// When it fills up it is started afresh and every mesh is built again. So ask for a patch in each `BuildMesh`, and
/// keep none. Filtering never bleeds between patches: each is framed by a copy of its own edge. A picture that should
/// fade out at its edge, such as a glyph, brings its own clear border.
class Atlas {
public:
    struct Key {
        /// From `NewSource`: a font, a sprite.
        uint64_t source = 0;
        /// Whatever tells the source's pictures apart.
        uint64_t variant = 0;

        bool operator==(const Key&) const = default;
    };

    static uint64_t NewSource();

    static std::optional<Patch> Find(Key key);
    /// `painter` gives a bitmap of `size`. A large picture gets a texture of its own, freed with its last patch.
    static Patch Add(Key key, glm::ivec2 size, Painter painter);
    /// Solid white, for plain geometry.
    static Patch White();

    /// Changes each time that the atlas is started afresh.
    static uint32_t Generation();
    /// Runs `build`, which asks for the patches of one frame. If they overflow the atlas, it is started afresh, larger
    /// if need be, and `build` runs again.
    static void Fill(const std::function<void()>& build);
};

}  // namespace corvel
