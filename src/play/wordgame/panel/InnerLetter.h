#pragma once

#include "engine/scene/Component.h"

namespace corvel {

class ParticleEmitter;
class UILetter;

/// What the animation of a cell's hint picture calls.
class InnerLetter : public Component {
public:
    Ref<ParticleEmitter> myParticleSystem;
    Ref<UILetter> uiLetter;

    void LaunchParticles(int amount);
    /// The last burst, after which the emitter's node is switched off.
    void LauncheParticles_finish(int amount);
    void ShowHintLetter();
};

}  // namespace corvel
