/*
 * Builds backdrops and effects: skies with clouds, particle bursts and turning rays. Layers are
 * added from back to front, so the order of the calls matters. Emitters are handed back for the
 * caller to play, whereas the rays turn from the start.
 */
#include "ui/kit/Scenery.h"

#include "engine/animation/Animator.h"
#include "ui/kit/Basics.h"

namespace corvel::kit {
namespace {

ParticleEmitter& AddEmitter(Node& parent, std::string name, ParticleStyle style) {
    auto& emitter = parent.AddChild(std::move(name)).Add<ParticleEmitter>(std::move(style));
    emitter.realTime = true;
    return emitter;
}

}  // namespace

Image& AddSky(Node& parent, std::string_view mood) {
    auto& sky = AddNode(parent, "Sky").Add<Image>(Sprite::Load(mood));
    sky.SetFit(Image::Fit::Stretch);
    return sky;
}

Node& AddClouds(Node& parent) {
    Node& clouds = AddNode(parent, "Clouds");
    // Positions are fractions of the parent but widths are fixed, so the clouds spread out with it
    // and keep their size. The height follows from the width: 440 gives about 180.
    const auto add = [&clouds](Vec2 where, float width, float alpha) -> Node& {
        return AddPicture(clouds, "art/cloud", At(where, {width, width * 0.41F}), white.WithAlpha(alpha)).GetNode();
    };
    add({0.14F, 0.83F}, 440, 0.3F);
    // Mirrored, so that the same picture looks different.
    add({0.86F, 0.7F}, 340, 0.26F).SetScale({-1, 1});
    add({0.45F, 0.51F}, 230, 0.26F);
    return clouds;
}

Image& AddBackground(Node& parent, std::string_view mood) {
    Image& sky = AddSky(parent, mood);
    AddClouds(parent);
    return sky;
}

ParticleEmitter& AddConfetti(Node& parent) {
    return AddEmitter(parent, "Confetti",
                      {.burst = 140,
                       .lifetime = 2.8F,
                       .area = {500, 100},
                       .direction = {20, 160},
                       .speed = {500, 2600},
                       .gravity = 1100,
                       .drag = 2.2F,
                       .spin = {-420, 420},
                       .shape = ParticleStyle::Shape::Confetti,
                       .size = {26, 44},
                       .colors = {green.face, pink.face, orange.face, blue.face, violet.face, gold.face}});
}

ParticleEmitter& AddSparkles(Node& parent, float reach) {
    // Drag brings a spark to rest after about speed / drag, so the speeds below lead to between
    // half of `reach` and all of it. A reach of 160 starts them at 400 to 800, and they end 80 to
    // 160 away.
    constexpr float drag = 5;
    return AddEmitter(parent, "Sparkles",
                      {.burst = 14,
                       .lifetime = 0.7F,
                       .speed = {reach * drag / 2, reach * drag},
                       .drag = drag,
                       .spin = {-120, 120},
                       .shape = ParticleStyle::Shape::Sparkle,
                       .size = {reach * 0.18F, reach * 0.34F},
                       .colors = {gold.face, white},
                       .sizeOverLife = {{0, 0.4F}, {0.25F, 1, Ease::OutQuad}, {1, 0.3F}}});
}

Image& AddRays(Node& parent, const Place& place, Color color) {
    Image& rays = AddPicture(parent, "art/rays", place, color);
    auto& animator = rays.GetNode().Add<Animator>();
    animator.realTime = true;
    // 360 and 0 are the same angle and the pace is even, so the loop shows no seam.
    animator.AddState("turn", 24).Rotate(rays.GetNode(), 360, 0, Ease::Linear).Loop();
    animator.StartIn("turn");
    return rays;
}

void AddRadiance(Node& parent) {
    AddPicture(parent, "art/glow", Fill(), violet.face);
    AddRays(parent, Fill(), white.WithAlpha(0.4F));
    AddPicture(parent, "art/glow", Area(Vec2(0.2F), Vec2(0.8F)), gold.face);
}

}  // namespace corvel::kit
