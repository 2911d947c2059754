#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "play/wordgame/panel/KeyParticle.h"

namespace corvel {

struct GEvent_Controller_UILetterController_WordCorrect;
struct GEvent_Controller_UILetterController_WordHidden;

/// Flies the letters of a found word to their cells, and those of a hidden word to its button.
class GameParticles : public Component {
public:
    float keys_AnimationTime = 0;
    /// The first eases the change of size too.
    Curve keys_AnimationCurveX;
    Curve keys_AnimationCurveY;
    Template<KeyParticle> particleKey_pool_original_Green;
    Ref<Node> particleKey_pool_spawnTo;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void WordCorrect_Listener(GEvent_Controller_UILetterController_WordCorrect& info);
    Task DoLetterCorrectAnimation(GEvent_Controller_UILetterController_WordCorrect info);
    void WordHidden_Listener(GEvent_Controller_UILetterController_WordHidden& info);

    /// Sends off the letter at `index` of `word`, from its place in the preview. `flight` has all else.
    void Launch(const std::u32string& word, size_t index, KeyParticle::Flight flight);

    std::vector<Ref<KeyParticle>> particleKey_pool_Green;
};

}  // namespace corvel
