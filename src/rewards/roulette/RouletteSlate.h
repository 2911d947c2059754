#pragma once

#include <cmath>

#include "engine/draw/Graphic.h"

namespace corvel {

/// The background of one slice: a disc, filled anticlockwise.
class RouletteSlate : public Component {
public:
    Ref<Graphic> BackImage;

    /// `rotation` is in degrees and `size` in turns. It reaches a little beyond both ends, so that no seam shows.
    void Initialize(float rotation, float size) {
        BackImage->SetFillAmount(std::ceil(size * 100) / 100);
        GetNode().SetRotation(rotation - 0.1F);
    }
};

}  // namespace corvel
