#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace corvel {

class Animator;
class LayoutGroup;
class Text;

/// The view of a toast. It counts real time.
class ToastObject : public Component {
public:
    /// The whole toast, below this component's node.
    Ref<Node> MainPanel;
    Ref<Text> MainText;
    /// Holds the text.
    Ref<LayoutGroup> HorizontalLayout;
    /// Seconds. With 0 or less the toast stays until it is skipped.
    float MaxDuration = 3;
    /// May be empty. Its hiding clip ends in `AnimationFinished`.
    Ref<Animator> animator;
    std::string AnimControlBool;
    std::string AnimShownState;
    /// Breaks lines by laying the text out word by word, instead of adding up the letters' widths.
    bool OldCalculations = false;
    /// Runs once, when the toast is next hidden.
    Action OnFinished;

    bool InUse() const { return MainPanel->IsActive(); }

    void Show(const std::string& text);
    /// Replaces the text of a toast that is shown or leaving, and starts its time again.
    void Renew(const std::string& text);
    void Skip();
    void AnimationFinished() { CloseToast(); }
    void CloseToast();

private:
    Task Finish(float time);
    void Leave();
    void ChangeText(const std::string& text);
    int RealScreenWidth() const;
    void WrapByLetterWidths(const std::string& text);
    void WrapWordByWord(const std::string& text);

    /// The text that was last laid out word by word.
    std::string oldText;
    float timer = 0;
    TaskHandle waiting;
};

/// Provides the view that the settings name.
void ProvideToastTemplates();

}  // namespace corvel
