#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "play/corvel/CorvelEvents.h"
#include "play/corvel/CorvelKeyParticle.h"

namespace corvel {

/// Flies the keys between the keyboard and the answer.
class CorvelGameParticles : public Component {
public:
    /// The seconds that a flight takes, for the views that wait for one.
    static inline float Keys_AnimationTime = 0.25F;

    float keys_AnimationTime = 0.25F;
    /// The progress of a key that goes to the answer, sideways and upward. One that comes back has them exchanged.
    Curve keys_AnimationCurveX;
    Curve keys_AnimationCurveY;
    Template<CorvelKeyParticle> particleKey_pool_original;
    Ref<Node> particleKey_pool_spawnTo;

    CorvelKeyParticle& GiveMeParticleKey();
    /// Ends its flight, without a landing, and parks it.
    static void DestroyThisKeyParticle(CorvelKeyParticle& particle);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void KeyAdded_Listener(GEvent_KeyAdded& info);
    void KeyRevoved_Listener(GEvent_KeyRemoved& info);
    void OnMoveHint_Listener(GEvent_Hint_MoveLetterInsidePreview& info);
    void Fly(const KeyData& key, const SpritePtr& sprite, CorvelKeyParticle::Flight way, Action landed = nullptr);

    std::vector<Ref<CorvelKeyParticle>> particleKey_pool;
};

}  // namespace corvel
