/*
 * Fills the popup from the profile's hidden words and sizes its panel to the number of rows.
 * Opening and closing are each split in two: a method sets the animator flag, and the end of the
 * clip calls back to allow clicks or to hide the popup.
 */
#include "play/wordgame/hidden_words/NewHiddenWordsPopUp.h"

#include "core/sound/SoundSystem.h"
#include "core/util/Extensions.h"
#include "engine/animation/Animator.h"
#include "engine/text/Text.h"
#include "game/game_flow/ports/AdsPort.h"
#include "game/profile/Profile.h"
#include "play/ViewPool.h"

namespace corvel {

void HiddenWordSlate::Initialize(const std::string& word) const {
    myText->SetText(word);
}

void NewHiddenWordsPopUp::InitializePopUp(const PopUpAdvanceConfig* /*config*/) {
    SetClickable(false);
    MainAnimator->SetBool("active", true);
    // Slates of an earlier opening are switched off first, or old words would stay among the new
    // ones.
    DestroyAllHidden();
    const auto profile = Profile::instance();
    const std::vector<std::string> words = profile ? profile->HiddenSet : std::vector<std::string>();
    for (const std::string& word : words) GiveMeHiddenWord().Initialize(word);
    SoundSystem::Play("PopUp_open");
    Extensions::SetHeight(*MainPanel, HeightFor(static_cast<int>(words.size())));
}

void NewHiddenWordsPopUp::ClosePopUp() {
    if (!Clickable()) return;
    SoundSystem::Play("PopUp_close");
    SetClickable(false);
    MainAnimator->SetBool("active", false);
}

void NewHiddenWordsPopUp::ANIMATOR_CLOSEPOPUP() {
    AdsPort::Current().Banner_Show();
    Hide();
}

HiddenWordSlate& NewHiddenWordsPopUp::GiveMeHiddenWord() {
    return TakeFromPool(_hiddenWordsPool, _originalHiddenWord, *_hiddenWordsParent);
}

void NewHiddenWordsPopUp::DestroyAllHidden() {
    for (const Ref<HiddenWordSlate>& slate : _hiddenWordsPool) DestroyThisHiddenWord(*slate);
}

float NewHiddenWordsPopUp::HeightFor(int words) const {
    // Rounds up to whole rows: 7 words in 3 columns make 3 rows, so with 2 skipped the height is
    // 350 + 85 = 435.
    const int rows = columns > 0 ? (words + columns - 1) / columns : 0;
    return initialHeight + heightPerRow * static_cast<float>(std::max(rows - skipRows, 0));
}

}  // namespace corvel
