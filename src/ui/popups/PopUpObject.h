#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "ui/popups/PopUpPreset.h"

namespace corvel {

class Animator;
class Image;
class Text;

/// The view of a message box. It waits in real time, since it may be what has stopped the game's.
class PopUpObject : public Component {
public:
    bool Sound = true;
    /// The whole box, below this component's node.
    Ref<Node> MainPanel;
    Ref<Node> BackgroundPanel;
    Ref<Node> YesNoPanel, OkPanel;
    Ref<Text> _OkText, _YesText, _NoText;
    Ref<Node> _TitlePanel;
    Ref<Text> _TitleText;
    Ref<Node> _ContentPanel;
    Ref<Text> _ContentText;
    Ref<Image> _ContentImage;

    /// May be empty.
    Ref<corvel::Animator> Animator;
    std::string AnimatorControlBool;
    /// The clips for whose lengths the buttons are locked.
    std::string OpeningStateName, ClosingStateName;

    bool ButtonsActive = true;
    /// The view's own copy, whose callback is emptied by the answer.
    PopUpPreset myConfig;
    float openingTime = 0, closingTime = 0;

    bool InUse() const { return MainPanel->IsActive(); }

    void Show(const PopUpPreset& preset);
    /// Answers `ClickOutside` unless an answer was given.
    void Close();

    void ButtonOK() { Answer(PopUpResponse::Ok); }
    void ButtonYes() { Answer(PopUpResponse::Yes); }
    void ButtonNo() { Answer(PopUpResponse::No); }
    void ButtonOutside();
    /// Closes even while the buttons are locked.
    void OnAndroidBackPress(bool /*wasPopUpOpen*/) { Close(); }

    /// Resuming sets the time scale to 1, whatever it was before.
    static void StopTime(bool resume);
    void DisableButtons() { ButtonsActive = false; }
    void EnableButtons() { ButtonsActive = true; }
    /// Hides the box. The view stays in the pool.
    void Destroy() { MainPanel->SetActive(false); }

private:
    void FillTexts();
    void GetTimesFromAnimator();
    bool IsAnimated() const;
    void Answer(PopUpResponse response);
    void FireResponse(PopUpResponse response);

    TaskHandle unlocking;
};

}  // namespace corvel
