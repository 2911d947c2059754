#pragma once

#include <memory>

#include "engine/animation/Curve.h"
#include "engine/scene/Template.h"
#include "play/wordgame/wheel/SingleLetter.h"

namespace corvel {

class LevelSession;
class UIRadialLayout;
struct GEvent_GC_InitializeSatelites;

/// The wheel: it lays the main word's letters on a circle, and turns them out and in. No drag starts while it turns.
class LetterControlManager : public Component {
public:
    /// The disc.
    Ref<Graphic> myImage;
    Ref<Node> LettersParent;
    Ref<UIRadialLayout> RadialLayout;
    Ref<Camera> myCam;
    /// The letters' opacity, from the middle of the wheel at 0 to their places at 1.
    Curve AlphaDropOff_Shuffle;
    /// Of the opening, and of each half of a shuffle.
    float anim_duration = 0.5F;
    Template<SingleLetter> OriginalLetter;
    Ref<Node> TransformToSpawnTo;

    void Initialize(GEvent_GC_InitializeSatelites& info);
    /// Not during a drag, nor while the wheel turns.
    void ShuffleLetters();

    SingleLetter& GiveMeLetter();
    SingleLetter& GenerateNewPoolInstance();
    static void DestroyLetter(SingleLetter& sl) { sl.GetNode().SetActive(false); }
    void DestroyAllLetters();
    static void LaunchChangeAlphaEvent(float alpha);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFocus(bool focused) override;

private:
    Task Open();
    Task Shuffle();
    /// From the middle of the wheel to the letters' places, or back.
    Task Spiral(bool outward) const;
    void Spread(float progress) const;
    void MixLetters() const;

    SingleLetter::List LetterPool;
    SingleLetter::List usedLetters;
    float initial_RL_RadiusFactor = 0.75F;
    std::shared_ptr<LevelSession> currentSession;
};

}  // namespace corvel
