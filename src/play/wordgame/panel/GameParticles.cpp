/*
 * Flies the letters of an entered word from the preview to their goal. For a correct word each
 * letter heads for its own cell and on landing fires the event that updates it; for a hidden word
 * all letters shrink towards one target, which is then told to shake. Both paths go through one
 * launcher that takes a pooled letter and fills in what they share, while the callback they pass
 * decides what a landing does.
 */
#include "play/wordgame/panel/GameParticles.h"

#include "platform/Unicode.h"
#include "play/ViewPool.h"
#include "play/wordgame/WordGameEvents.h"
#include "play/wordgame/panel/UIWordsPanelController.h"

namespace corvel {
namespace {

constexpr float secondsBetweenLetters = 0.1F;
constexpr float hiddenLetterScale = 0.25F;

void Park(KeyParticle& letter) {
    letter.GotToStop();
    letter.GetNode().SetActive(false);
}

void LandOnCell(KeyParticle& letter) {
    Park(letter);
    GEvent_Game_UpdateLetter event{.ID = letter.myKeyBoardPos};
    event.Description = "Force Update a letter";
    // Marks the update as coming from the animation and not from the player.
    event.UserEvent = false;
    event.FireEvent();
}

void ShakeHiddenWordsButton() {
    GEvent_Data_OnHiddenAdded event{.playAnimationOnly = true};
    event.Description = "Animamos el boton de hidden words";
    event.FireEvent();
}

/// The letters start side by side, centred on the preview.
Vec2 CalculateOffset(const Node& letter, size_t index, size_t length) {
    const float width = letter.WorldBounds().Width();
    // Offsets lie evenly about zero: three letters of width 1 start at -1, 0 and 1, four at -1.5,
    // -0.5, 0.5 and 1.5.
    return {width * (0.5F + static_cast<float>(index) - static_cast<float>(length) / 2), 0};
}

}  // namespace

void GameParticles::OnEnable() {
    GEvent_Controller_UILetterController_WordCorrect::RegisterListener(this, &GameParticles::WordCorrect_Listener);
    GEvent_Controller_UILetterController_WordHidden::RegisterListener(this, &GameParticles::WordHidden_Listener);
}

void GameParticles::OnDisable() {
    GEvent_Controller_UILetterController_WordCorrect::UnregisterListener(this, &GameParticles::WordCorrect_Listener);
    GEvent_Controller_UILetterController_WordHidden::UnregisterListener(this, &GameParticles::WordHidden_Listener);
}

void GameParticles::WordCorrect_Listener(GEvent_Controller_UILetterController_WordCorrect& info) {
    Start(DoLetterCorrectAnimation(info));
}

// The event is taken by value, as the coroutine may sleep and read it after the sender's own is
// gone.
Task GameParticles::DoLetterCorrectAnimation(GEvent_Controller_UILetterController_WordCorrect info) {
    if (info.Rocket_Delay > 0) co_await Seconds(UILetter::ROCKET_DELAY * static_cast<float>(info.Rocket_Delay));
    // Split into code points, so that a letter of several bytes counts as one and the indices
    // match the cells.
    const std::u32string word = ToCodePoints(info.correctWord.FullWord());
    // Guards both lists: surplus letters or surplus targets are left out.
    const size_t count = std::min(info.TargetsTransform.size(), word.size());
    for (size_t index = 0; index < count; ++index) {
        // Only the delays are reversed, not the targets. Of four letters the first then waits 0.3
        // seconds and the last leaves at once.
        const size_t order = info.ReverseAnimation ? count - 1 - index : index;
        Launch(word, index,
               {.from = info.PreviewTransform,
                .to = info.TargetsTransform[index],
                .delay = secondsBetweenLetters * static_cast<float>(order),
                .time = keys_AnimationTime,
                .keyboardPos = {info.wordIndex, static_cast<int>(index)},
                .callback = LandOnCell,
                .scale = UIWordsPanelController::CurrentScale});
    }
}

void GameParticles::WordHidden_Listener(GEvent_Controller_UILetterController_WordHidden& info) {
    const std::u32string word = ToCodePoints(info.word);
    for (size_t index = 0; index < word.size(); ++index) {
        Launch(word, index,
               {.from = info.PreviewTransform,
                .to = info.TargetTransform,
                .delay = secondsBetweenLetters * static_cast<float>(index),
                .time = info.keys_AnimationTime,
                .callback = Park,
                .scale = hiddenLetterScale});
    }
    // Timed by the first letter, which leaves without delay; in a word of five the last one sets
    // off 0.4 seconds later, so the shake can begin while letters are still arriving.
    After(Seconds(info.keys_AnimationTime), ShakeHiddenWordsButton);
}

void GameParticles::Launch(const std::u32string& word, size_t index, KeyParticle::Flight flight) {
    KeyParticle& letter =
        TakeFromPool(particleKey_pool_Green, particleKey_pool_original_Green, *particleKey_pool_spawnTo);
    // The letter is taken before this, because the offset is measured from its own bounds.
    flight.initialOffset = CalculateOffset(letter.GetNode(), index, word.size());
    flight.mystring = ToUtf8(word[index]);
    flight.curveX = keys_AnimationCurveX;
    flight.curveY = keys_AnimationCurveY;
    letter.Animate(std::move(flight));
}

}  // namespace corvel
