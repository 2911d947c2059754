#pragma once

#include "engine/effects/ParticleEmitter.h"

namespace corvel {

/// The white picture of a built-in particle shape.
const Sprite& ParticleSprite(ParticleStyle::Shape shape);

}  // namespace corvel
