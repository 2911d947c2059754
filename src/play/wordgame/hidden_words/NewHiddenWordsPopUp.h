#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "ui/popups/AdvancedPopUp.h"

namespace corvel {

class Animator;
class Text;

/// One word of the popup.
class HiddenWordSlate : public Component {
public:
    Ref<Text> myText;

    void Initialize(const std::string& word) const;
};

/// Lists the hidden words that have been found and not yet paid for.
class NewHiddenWordsPopUp : public AdvancedPopUp {
public:
    Template<HiddenWordSlate> _originalHiddenWord;
    Ref<Node> _hiddenWordsParent;
    /// The height of `MainPanel` with up to `skipRows` rows, and what each further row adds.
    float initialHeight = 350;
    int columns = 3;
    int skipRows = 2;
    float heightPerRow = 85;
    /// Has the flag "active".
    Ref<Animator> MainAnimator;
    Ref<Node> MainPanel;

    void InitializePopUp(const PopUpAdvanceConfig* config) override;
    /// Does nothing until it has opened.
    void ClosePopUp() override;
    bool Clickable() const { return _Clickable; }
    void SetClickable(bool clickable) { _Clickable = clickable; }

    /// For the ends of the opening and the closing clip.
    void ANIMATOR_SetClickable() { SetClickable(true); }
    void ANIMATOR_CLOSEPOPUP();

    HiddenWordSlate& GiveMeHiddenWord();
    static void DestroyThisHiddenWord(HiddenWordSlate& hidden) { hidden.GetNode().SetActive(false); }
    void DestroyAllHidden();

protected:
    void OnEnable() override { SetClickable(false); }

private:
    float HeightFor(int words) const;

    std::vector<Ref<HiddenWordSlate>> _hiddenWordsPool;
    bool _Clickable = false;
};

NewHiddenWordsPopUp& BuildHiddenWordsPopUp(Node& parent);

}  // namespace corvel
