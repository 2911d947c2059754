#pragma once

#include <array>
#include <string_view>

#include "engine/draw/Image.h"
#include "engine/effects/ParticleEmitter.h"
#include "ui/kit/Place.h"
#include "ui/kit/Theme.h"

namespace corvel::kit {

/// The sprites of the backgrounds: a sky over three layers of hills or waves, drawn to be stretched to any window.
inline constexpr std::array<std::string_view, 6> moods{
    "art/hills/scene",        "art/waves/scene",      "art/hills/scene_dusk",
    "art/hills/scene_autumn", "art/waves/scene_dawn", "art/hills/scene_night",
};

/// A mood without its clouds, filling the parent.
Image& AddSky(Node& parent, std::string_view mood = moods[0]);
/// The clouds, which keep their shape and suit every mood.
Node& AddClouds(Node& parent);
/// Both.
Image& AddBackground(Node& parent, std::string_view mood = moods[0]);

/// `Play` throws confetti over the whole screen from the middle of the parent.
ParticleEmitter& AddConfetti(Node& parent);
/// `Play` throws a few golden sparks about this far from the middle of the parent.
ParticleEmitter& AddSparkles(Node& parent, float reach = 160);
/// Slowly turning rays, to go behind a prize.
Image& AddRays(Node& parent, const Place& place, Color color = gold.face);
/// A glow with such rays, for a prize that stands on the bare veil.
void AddRadiance(Node& parent);

}  // namespace corvel::kit
