/*
 * Fills the wheel with the letters of the session's shuffled main word and animates them. The
 * initialising event takes letters from a pool, gathers them in the middle and starts `Open`; a
 * shuffle turns them in, reorders them and turns them out again. Both animations go through
 * `Spread`, which derives radius, angle and opacity from one progress value.
 * `SingleLetter::CanDrag` is the shared lock: it is off before a turn starts and set again only
 * after it.
 */
#include "play/wordgame/wheel/LetterControlManager.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/draw/Graphic.h"
#include "game/session/LevelSession.h"
#include "platform/Unicode.h"
#include "play/wordgame/GameController.h"
#include "play/wordgame/WordGameEvents.h"
#include "ui/background/BackgroundCanvasManager.h"
#include "ui/widgets/FadeCanvas.h"
#include "ui/widgets/UIRadialLayout.h"

namespace corvel {
namespace {

/// The board comes in only after the level's opening gifts, and an opening that ran before then would go unseen.
bool IsBoardInSight() {
    // Without a fade canvas there is nothing to wait for, so the opening starts at once.
    const auto fade = FadeCanvas::i();
    return !fade || fade->myCG->alpha >= 0.4F;
}

}  // namespace

void LetterControlManager::Initialize(GEvent_GC_InitializeSatelites& /*info*/) {
    // The last level may have been left in the middle of a drag.
    SingleLetter::ForgetDrag();
    SingleLetter::CanDrag = false;
    if (const auto backgrounds = BackgroundCanvasManager::i())
        myImage->SetColor(backgrounds->GetCurrentEmptyCellColor());
    currentSession = GameController::currentSession();
    if (!currentSession) return;
    // Must be read before `Spread(0)` below sets the layout's factor to 0, since `Spread` scales
    // from this value.
    initial_RL_RadiusFactor = RadialLayout->RelativeRadiusFactor();

    usedLetters.clear();
    // One letter for each code point, so a character of several UTF-8 bytes stays whole.
    for (const char32_t letter : ToCodePoints(currentSession->MainWord_Shuffled)) {
        usedLetters.emplace_back(GiveMeLetter())->Initialize(ToUtf8(letter), myCam);
    }
    Spread(0);
    Start(Open());
}

void LetterControlManager::ShuffleLetters() {
    if (SingleLetter::draggin || !SingleLetter::CanDrag) return;
    // Taken before the task starts, so a second tap returns above and two shuffles never overlap.
    SingleLetter::CanDrag = false;
    Start(Shuffle());
}

SingleLetter& LetterControlManager::GiveMeLetter() {
    const auto parked =
        std::ranges::find_if(LetterPool, [](const auto& letter) { return !letter->GetNode().IsActive(); });
    if (parked == LetterPool.end()) return GenerateNewPoolInstance();
    (*parked)->GetNode().SetActive(true);
    return **parked;
}

SingleLetter& LetterControlManager::GenerateNewPoolInstance() {
    return *LetterPool.emplace_back(Instantiate(OriginalLetter, *TransformToSpawnTo));
}

// The letters stay in the pool, switched off, which is how `GiveMeLetter` finds one to use again.
void LetterControlManager::DestroyAllLetters() {
    for (const Ref<SingleLetter>& letter : LetterPool) DestroyLetter(*letter);
}

void LetterControlManager::LaunchChangeAlphaEvent(float alpha) {
    GEvent_Letter_OrderSingleLetterChangeAlpha order{.alpha = alpha};
    order.Description = fmt::format("Letters: Ordering Letters to Change Alpha To: {}", alpha);
    order.FireEvent();
}

void LetterControlManager::OnEnable() {
    GEvent_GC_InitializeSatelites::RegisterListener(this, &LetterControlManager::Initialize);
}

void LetterControlManager::OnDisable() {
    GEvent_GC_InitializeSatelites::UnregisterListener(this, &LetterControlManager::Initialize);
}

void LetterControlManager::OnFocus(bool /*focused*/) {
    RadialLayout->CalculateRadial();
}

Task LetterControlManager::Open() {
    co_await Until(IsBoardInSight);
    co_await Spiral(true);
    // In a game that has already ended the wheel still opens, but takes no drag.
    SingleLetter::CanDrag = !currentSession->IsGameEnded();
}

Task LetterControlManager::Shuffle() {
    co_await Spiral(false);
    // Done while the radius is 0 and all letters lie on one spot, so the change of order is not
    // seen.
    MixLetters();
    co_await Spiral(true);
    RadialLayout->SetStartAngle(0);
    LaunchChangeAlphaEvent(1);
    SingleLetter::CanDrag = true;
}

Task LetterControlManager::Spiral(bool outward) const {
    for (float done = 0; done < 1;) {
        co_await NextFrame();
        // Capped at 1 so that the last step lands exactly on the end position. With 0.5 seconds
        // and frames of 0.1, progress grows by 0.2 a frame; a duration of 0 finishes in one frame.
        done = anim_duration > 0 ? std::min(done + Time::Delta() / anim_duration, 1.0F) : 1;
        Spread(outward ? done : 1 - done);
    }
}

void LetterControlManager::Spread(float progress) const {
    RadialLayout->SetRelativeRadiusFactor(progress * initial_RL_RadiusFactor);
    // A full turn over the way: with a factor of 0.69, half progress gives a radius factor of
    // 0.345 and an angle of 180.
    RadialLayout->SetStartAngle(progress * 360);
    RadialLayout->CalculateRadial();
    LaunchChangeAlphaEvent(AlphaDropOff_Shuffle.Evaluate(progress));
}

void LetterControlManager::MixLetters() const {
    for (size_t index = 1; index < LettersParent->ChildCount(); ++index) {
        Node& letter = *LettersParent->Child(index);
        // A letter moves only to its own index or an earlier one, so those still to be visited
        // keep their places. The child at 2 goes to 0, 1 or 2.
        if (letter.IsActive()) letter.SetSiblingIndex(Random::Index(index + 1));
    }
}

}  // namespace corvel
