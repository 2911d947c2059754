/*
 * Offers a level at most one tutorial during its opening checks, and on the first such check may
 * also arm an idle timer for the hint tutorial. CheckTutorials hands over in one of two ways: it
 * starts the picked tutorial, or it reports so that the level goes on. The timer rests on two
 * listeners, one for clock ticks and one for hints given, which are added and removed together.
 * They go when a hint is given, the time runs out, the level ends or the component is disabled.
 */
#include "play/tutorials/TutorialManager.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

#include "core/time_system/TimeSystem.h"
#include "game/game_flow/GameFlowEvents.h"
#include "game/game_flow/level/LevelController.h"
#include "game/game_flow/ports/AdsPort.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "game/session/SessionEvents.h"
#include "platform/Unicode.h"
#include "play/PlayEvents.h"
#include "play/corvel/KeyBoardController.h"
#include "ui/popups/PopUp.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialComponent_Arrow.h"

namespace corvel {
namespace {

constexpr int mostWordsTaught = 3;
constexpr double idleSeconds = 15;
constexpr float startDelay = 0.25F;

bool SwipeApplies() {
    const auto session = LevelController::currentSession();
    return !Profile::instance()->IsWordGameTutorialCompleted() && session && !session->IsGameEnded() &&
           std::ssize(session->Words()) <= mostWordsTaught;
}

/// A row can be full as the level opens, when the game was closed between its last key and the verdict.
bool IsRowFull() {
    const auto session = LevelController::currentSession();
    if (!session || session->Parameters().IsWordGame) return false;
    const std::vector<KeyData> keys = session->KeyboardCharacters_list();
    const auto placed = std::ranges::count(keys, true, &KeyData::Selected);
    // Counted in code points, because an accented letter may take several bytes. For an answer of
    // five letters, two free characters and three selected keys give 5 >= 5, so the row is full.
    return session->FreeChars_list().size() + placed >= ToCodePoints(session->Parameters().Word).size();
}

void AimAtNextKey(const Tutorial& tutorial) {
    const auto keyboard = KeyBoardController::i();
    const Ref<SingleKeyUI> key = keyboard ? keyboard->GetNextChar() : nullptr;
    if (!key) return;
    for (const auto& part : tutorial.Components) {
        TutorialComponent& found = *part;
        // The exact type is compared because TutorialComponent_Swipe also derives from the arrow,
        // and must not be aimed at a key.
        if (typeid(found) != typeid(TutorialComponent_Arrow)) continue;
        auto& arrow = static_cast<TutorialComponent_Arrow&>(found);
        arrow.InitialPos.Set(key->myImageRT);
        arrow.FinalPos.Set(key->myImageRT);
        return;
    }
}

}  // namespace

void TutorialManager::CheckTutorials(const GCCheckParameters& p) {
    Tutorial* picked = PickTutorial(p.LevelID);
    // The verdict on a full row waits for this tutorial, which would wait for a key.
    if (picked && picked->GetAlias() == INIT_TUTORIAL && IsRowFull()) picked = nullptr;
    if (picked) {
        GEvent_StartTutorial{}.FireEvent();
        if (picked->GetAlias() == INIT_TUTORIAL) AimAtNextKey(*picked);
        AdsPort::Current().Banner_Hide();
        picked->StartTutorial();
    }

    // The flag is set before the conditions are tested. A first check that fails them, as in the
    // level with ID 1, therefore leaves the timer unarmed in later checks too.
    const bool ranBefore = std::exchange(FirstLoopDone, true);
    if (!ranBefore && tutorials.ContainsKey(hintTutorial) && !Profile::instance()->IsTutorialCompleted(hintTutorial) &&
        LevelController::currentSession()->Parameters().ID != 1) {
        Subscribe_HintTutorial();
    }
    if (!picked) p.Report(ranBefore);
}

Tutorial* TutorialManager::PickTutorial(int levelID) const {
    for (const auto& [alias, level] : tutorials) {
        const bool applies = alias == SWIPE_TUTORIAL
                                 ? SwipeApplies()
                                 : level == levelID && !Profile::instance()->IsTutorialCompleted(alias);
        if (applies && Tutorial::IsTutorial(alias)) return Tutorial::GetTutorial(alias);
    }
    return nullptr;
}

void TutorialManager::Subscribe_HintTutorial() {
    startedHint = DateTime::Now();
    TimeSystem::OnTimerUpdate.Add(this, &TutorialManager::Check_Hint_Time);
    GEvent_Data_HintGiven::RegisterListener(this, &TutorialManager::Hint_Taken_Listener);
}

void TutorialManager::Unsubscribe_HintTutorial() {
    TimeSystem::OnTimerUpdate.Remove(this, &TutorialManager::Check_Hint_Time);
    GEvent_Data_HintGiven::UnregisterListener(this, &TutorialManager::Hint_Taken_Listener);
}

void TutorialManager::Check_Hint_Time(DateTime now) {
    // The start time is not moved while a popup or tutorial is up, so that time counts as idle
    // too: after 20 seconds under a popup, the next tick without one is already past the 15.
    if (PopUp::IsAnyPopUpActive() || Tutorial::IsAnyTutorialActive()) return;
    if ((now - startedHint).TotalSeconds() <= idleSeconds) return;
    // Removed before the start, since a tick during the start delay would launch the tutorial
    // again. The timer is spent even if the test below returns.
    Unsubscribe_HintTutorial();
    // Without the starter kit there is no button to end it with.
    if (!Profile::instance()->Progression().Starter_Kit_Gotten) return;
    Start(InitTutorial(Tutorial::GetTutorial(hintTutorial), nullptr, [] { AdsPort::Current().Banner_Show(); }));
}

// The parameters are held by value because the coroutine outlives the call, which may pass
// temporaries. Without a tutorial `act` still runs, but `callback` does not.
Task TutorialManager::InitTutorial(Ref<Tutorial> tut, Action act, Action callback) {
    co_await Seconds(startDelay);
    if (tut) tut->StartTutorial(nullptr, callback);
    Call(act);
}

void TutorialManager::OnEnable() {
    GEvent_Controller_LevelFinishedCalled::RegisterListener(this, &TutorialManager::OnLevelFinished);
}

void TutorialManager::OnDisable() {
    GEvent_Controller_LevelFinishedCalled::UnregisterListener(this, &TutorialManager::OnLevelFinished);
    Unsubscribe_HintTutorial();
}

void TutorialManager::OnLevelFinished(GEvent_Controller_LevelFinishedCalled& /*event*/) {
    Unsubscribe_HintTutorial();
    // Ends a hint tutorial's start that is still in its delay. The cancel below would miss it, as
    // that tutorial is not active yet.
    StopAllTasks();
    Tutorial* tutorial = Tutorial::GetTutorial(hintTutorial);
    if (tutorial && tutorial->isActive()) tutorial->CancelTutorial(false);
}

}  // namespace corvel
