/*
 * Throws particles, ages them in a coroutine and draws each as a quad. Play throws the burst at
 * once and starts Simulate unless it is already running; from then on each frame moves the
 * particles first and then throws what the rate calls for, so new ones are not aged in the frame
 * of their birth. Changes mark the mesh dirty for BuildMesh.
 */
#include "engine/effects/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/effects/ParticleShapes.h"
#include "engine/scene/Node.h"

namespace corvel {
namespace {

constexpr ParticleStyle::Range lifetimeShare{2.0F / 3, 1};

float Draw(ParticleStyle::Range range) {
    return Random::Float(range.min, range.max);
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleStyle style) : style(std::move(style)) {}

void ParticleEmitter::Play() {
    if (!IsLive()) return;
    flowing = style.rate > 0;
    for (int i = 0; i < style.burst; ++i) Throw(GetNode().WorldPosition());
    // A second loop beside a running one would age and move the particles twice a frame.
    if (!simulation) simulation = Start(Simulate());
}

void ParticleEmitter::Clear() {
    particles.clear();
    MarkDirty();
}

void ParticleEmitter::OnEnable() {
    Graphic::OnEnable();
    if (playsOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Graphic::OnDisable();
    Stop();
    Clear();
}

Task ParticleEmitter::Simulate() {
    // The fraction of a particle carried to the next frame: a rate of 48 with frames of 1/32
    // second owes 1.5 each, so one is thrown, then two.
    float owed = 0;
    while (IsPlaying()) {
        const Vec2 from = GetNode().WorldPosition();
        const bool wasFlowing = flowing;
        co_await NextFrame();
        // Real time is capped at the longest step, so that a stall does not age the particles by
        // its full length.
        const float seconds = realTime ? std::min(Time::RealDelta(), Time::maxStep) : Time::Delta();
        Move(seconds);
        // A frame in which the flow was switched on or off during the wait throws nothing for the
        // rate.
        if (!flowing || !wasFlowing) continue;

        // Spread over the way that the node has come, so that a fast trail has no gaps.
        owed += style.rate * seconds;
        const int count = static_cast<int>(owed);
        owed -= static_cast<float>(count);
        // Four particles are born at 1/4, 1/2, 3/4 and the end of the way. The start is left out,
        // as the frame before ended there.
        for (int i = 1; i <= count; ++i) {
            Throw(Lerp(from, GetNode().WorldPosition(), static_cast<float>(i) / static_cast<float>(count)));
        }
    }
}

void ParticleEmitter::Move(float seconds) {
    // Exponential, so that two half steps keep the same share of the speed as one whole step.
    const float speedKept = std::exp(-style.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity - Vec2(0, style.gravity * seconds)) * speedKept;
        particle.offset += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (seconds > 0) MarkDirty();
}

void ParticleEmitter::Throw(Vec2 birthplace) {
    const Vec2 heading = Direction(Draw(style.direction));
    const float spin = Draw(style.spin);
    particles.push_back({
        .birthplace = birthplace,
        .offset = style.area * Vec2{Draw({-0.5F, 0.5F}), Draw({-0.5F, 0.5F})},
        .velocity = heading * Draw(style.speed),
        .angle = spin == 0 ? 0 : Draw({0, 360}),
        .spin = spin,
        .size = Draw(style.size),
        .color = style.colors.empty() ? Color::White() : style.colors[Random::Index(style.colors.size())],
        .lifetime = style.lifetime * Draw(lifetimeShare),
    });
    MarkDirty();
}

Vec2 ParticleEmitter::HalfSize(const Particle& particle) const {
    const float half = particle.size / 2 * style.sizeOverLife.Evaluate(Clamp01(particle.age / particle.lifetime));
    // Scales the longer side to the particle's size and keeps the proportions: a sprite of 200 by
    // 100 with a half of 10 gives 10 by 5.
    if (style.sprite) return style.sprite->Size() * (half / std::max(style.sprite->Size().x, style.sprite->Size().y));
    // A scrap of paper tumbles as it turns, and so shows now its face and now its edge.
    const bool tumbles = style.shape == ParticleStyle::Shape::Confetti;
    return {half, tumbles ? half * Direction(particle.angle * 1.7F).x : half};
}

void ParticleEmitter::BuildMesh(Mesh& mesh, const MeshContext& context) {
    if (particles.empty()) return;
    const Sprite& sprite = style.sprite ? *style.sprite : ParticleSprite(style.shape);
    // One patch serves all particles, so it is chosen for the largest size in the style.
    const Patch patch = sprite.PatchFor(Vec2(style.size.max * context.pixelsPerUnit));
    const Affine toLocal = GetNode().WorldTransform().Inverse();
    for (const Particle& particle : particles) {
        // Birthplaces are in world space. With a trail they are mapped back into the node's space,
        // so they stay put while the node moves on; without one the particles travel with the
        // node.
        const Vec2 center = particle.offset + (style.trail ? toLocal.Point(particle.birthplace) : Vec2(0));
        const Affine box = Affine::Of(center, particle.angle, HalfSize(particle));
        Color tint = GetColor() * particle.color;
        tint.a *= Clamp01(style.alphaOverLife.Evaluate(Clamp01(particle.age / particle.lifetime)));
        mesh.AddQuad({box.Point({-1, -1}), box.Point({-1, 1}), box.Point({1, 1}), box.Point({1, -1})}, patch, tint);
    }
}

}  // namespace corvel
