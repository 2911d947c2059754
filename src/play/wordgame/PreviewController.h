#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace corvel {

class Animator;
class Graphic;
class Text;
struct GEvent_Data_WordIsCorrect;
struct GEvent_Data_WordIsHidden;
struct GEVent_Data_WordIsWrong;
struct GEvent_Letter_OnLetterSet;

/// Shows the word that is being dragged, and then the verdict on it. Found letters fly out from its node.
class PreviewController : public Component {
public:
    Ref<Text> PreviewText;
    /// Shown while there is a word.
    Ref<Node> PreviewGO;
    /// Has the states "Normal", "OnCorrectAnim" and "OnWrongAnim".
    Ref<Animator> myAnim;
    Ref<Graphic> myImage;
    /// Where the letters of a hidden word fly to.
    Ref<Node> _targetTransform;
    Color textColor;

    Node& myUIRect() const { return GetNode(); }
    void SetPreviewText(const std::string& word) const;

    void OnLetterSet_Listener(GEvent_Letter_OnLetterSet& info);
    void OnCorrectWord_Listener(GEvent_Data_WordIsCorrect& info);
    void OnWrongWord_Listener(GEVent_Data_WordIsWrong& info);
    void OnHiddenWord_Listener(GEvent_Data_WordIsHidden& info);

    void Anim_Correct(int delay);
    void Anim_Wrong();
    void Anim_WrongRepeated() { Anim_Wrong(); }
    void Anim_Hidden();
    void Anim_HiddenRepeated() { Anim_Wrong(); }
    static void FireHiddenNotification();

    /// Ends a verdict. Only one end waits at a time, and the next letter cancels it.
    void AfterAnim(float time, Action action);
    void StopAfterAnim(bool Activate);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayVerdict(const char* state, float seconds, Action after = nullptr);
    void SendHiddenLetters(const GEvent_Data_WordIsHidden& info);

    TaskHandle afterAnimCor;
};

}  // namespace corvel
