#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Sprite.h"

namespace corvel {

/// How particles are thrown and how they look. Lengths are in the units of the emitter's node, angles in degrees.
struct ParticleStyle {
    enum class Shape { Dot, Glow, Sparkle, Confetti };

    /// Each particle draws its own value from the range.
    struct Range {
        float min = 0;
        float max = 0;
    };

    /// Thrown at once by `Play`.
    int burst = 0;
    /// Thrown each second from `Play` to `Stop`.
    float rate = 0;
    /// No particle lasts longer, and some end up to a third sooner.
    float lifetime = 0.8F;
    /// Particles stay where they were thrown when the node moves on.
    bool trail = false;

    /// The size of the box, around the node's pivot, in which particles start.
    Vec2 area{0};
    /// Anticlockwise from the right.
    Range direction{0, 360};
    Range speed{100, 300};
    /// The downward acceleration.
    float gravity = 0;
    /// The rate at which speed is lost: at 2, it falls to about a third in half a second.
    float drag = 0;
    Range spin{0, 0};

    Shape shape = Shape::Dot;
    /// Shown in place of the shape.
    SpritePtr sprite;
    Range size{16, 32};
    /// Each particle takes one of these; white when there are none.
    std::vector<Color> colors;
    /// Factors over a particle's life, from 0 to 1.
    Curve sizeOverLife = Curve::Constant(1);
    Curve alphaOverLife{{0.6F, 1}, {1, 0}};
};

/// Throws and draws particles: bursts, steady showers and trails. The graphic's colour and alpha apply to all of them.
/// Without particles it takes no time, and switching it off removes them.
class ParticleEmitter : public Graphic {
public:
    explicit ParticleEmitter(ParticleStyle style = {});

    ParticleStyle style;
    /// Plays whenever it is switched on.
    bool playsOnEnable = false;
    /// Goes on while game time is stopped.
    bool realTime = false;

    /// Throws the burst and starts the steady flow. Does nothing while switched off.
    void Play();
    /// Ends the flow. The particles in the air live on.
    void Stop() { flowing = false; }
    void Clear();

    bool IsPlaying() const { return flowing || !particles.empty(); }
    size_t Count() const { return particles.size(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void BuildMesh(Mesh& mesh, const MeshContext& context) override;

private:
    struct Particle {
        /// Where the node was in the world when the particle was thrown.
        Vec2 birthplace;
        Vec2 offset;
        Vec2 velocity;
        float angle;
        float spin;
        float size;
        Color color;
        float lifetime;
        float age = 0;
    };

    Task Simulate();
    void Move(float seconds);
    void Throw(Vec2 birthplace);
    Vec2 HalfSize(const Particle& particle) const;

    std::vector<Particle> particles;
    bool flowing = false;
    TaskHandle simulation;
};

}  // namespace corvel
