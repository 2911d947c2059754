/*
 * Chooses which tutorial the present level needs, shows the variant made for the screen's
 * orientation, and records it in the profile once it is done. RunTutorials makes the choice, and
 * is run again after a dismissal or a turn of the screen, so one tutorial leads to the next.
 * Tutorial_active holds the bare name and Player_in_Tutorial tells whether it is showing; both
 * have to be reset before the next run, or that run stops at its first line. A completed quest can
 * also bring up the quest tutorial in the middle of a level.
 */
#include "play/corvel/CorvelTutorialManager.h"

#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/ports/AdsPort.h"
#include "game/game_flow/ports/QuestsPort.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "ui/resolution/ResolutionChecker.h"
#include "ui/tutorial/Tutorial.h"
#include "ui/tutorial/TutorialComponent_Arrow.h"
#include "ui/tutorial/TutorialComponent_Focus.h"

namespace corvel {
namespace {

// Without a profile each tutorial counts as not completed.
bool IsCompleted(const std::string& name) {
    const auto profile = Profile::instance();
    return profile && profile->IsTutorialCompleted(name);
}

void Complete(const std::string& name) {
    if (const auto profile = Profile::instance()) profile->CompleteTutorial(name);
}

bool IsQuestTutorialDue() {
    return QuestsPort::Current().isANYQuestReadyToCollect() && !IsCompleted(CorvelTutorialManager::questTutorial);
}

template <class Part>
Part* FirstPart(const Tutorial& tutorial) {
    for (const auto& part : tutorial.Components) {
        if (auto* match = dynamic_cast<Part*>(part.Get())) return match;
    }
    return nullptr;
}

// Changes only what the targets name; a part that is not set keeps the aim the tutorial already
// has. The arrow is moved only when both of its ends are given.
void Aim(Tutorial& tutorial, const TutorialTargets& targets) {
    if (Node* target = targets.target.GetNode()) {
        tutorial.SetTarget_UIElement(target);
        if (!targets.target.IsRectangle()) tutorial.SetTarget_WorldElement(target);
    }
    auto* focus = FirstPart<TutorialComponent_Focus>(tutorial);
    if (focus && targets.targetToFocus.ImSet()) focus->SetTarget(targets.targetToFocus);
    auto* arrow = FirstPart<TutorialComponent_Arrow>(tutorial);
    if (arrow && targets.Initial_Pointing.ImSet() && targets.Final_Pointing.ImSet()) {
        arrow->InitialPos.Set(targets.Initial_Pointing.GetNode(), targets.Initial_Pointing.Type);
        arrow->FinalPos.Set(targets.Final_Pointing.GetNode(), targets.Final_Pointing.Type);
    }
}

}  // namespace

std::shared_ptr<LevelSession> CorvelTutorialManager::currentSession() {
    const auto flow = GameFlow_Template::i();
    return flow ? flow->CurrentSession : nullptr;
}

// Each orientation has a tutorial of its own under this alias, while the profile stores the bare
// name, so finishing one variant counts for both.
std::string CorvelTutorialManager::AliasOf(const std::string& name, Orientation orientation) {
    return name + "_" + NameOf(orientation);
}

std::string CorvelTutorialManager::real_Tutorial_active() const {
    return Get_real_Tutorial_active(ResolutionChecker::ScreenOrientation);
}

// True means that the level has a tutorial to deal with or that no more may start; false means
// that none is due, or that there is no session ready for one. On a first visit to level 1 the
// pictures come first, their dismissal runs this again for the keys, and the next run falls
// through to false.
bool CorvelTutorialManager::RunTutorials(int level_id) {
    if (NoMoreTutorialsThisLevel || Player_in_Tutorial) return true;
    const auto session = currentSession();
    if (!session || session->NewSession) return false;

    for (const char* name : {picturesTutorial, keysTutorial}) {
        if (level_id != 1 || IsCompleted(name)) continue;
        ShowUntilDismissed(name, true);
        return true;
    }
    if (level_id == 2 && !IsCompleted(hintTutorial)) {
        ShowUntilDismissed(hintTutorial, false);
        return true;
    }
    session->SetShowNewLevelsPopUp(false);
    // After a turn of the screen the name is still set, which brings the quest tutorial back here.
    if (level_id != 1 && (Tutorial_active == questTutorial || IsQuestTutorialDue())) {
        ActivateQuest1Tutorial();
        return true;
    }
    CleanTutorialVariables();
    return false;
}

Tutorial* CorvelTutorialManager::ActivateTutorial(const std::string& alias, const TutorialTargets& targets,
                                                  Action AfterAnimation, Action AfterTutorial) {
    Tutorial* tutorial = Tutorial::GetTutorial(alias);
    // Only one tutorial may show at a time; null tells Show that the start was refused.
    if (!tutorial || Tutorial::IsAnyTutorialActive()) return nullptr;
    Aim(*tutorial, targets);
    // Added only once the start is certain, and without duplicates, as the next showing comes
    // through here again.
    ResolutionChecker::OnAfterScreenModeChanged.AddUnique(this, &CorvelTutorialManager::SwitchTutorialOrientation);
    tutorial->StartTutorial(std::move(AfterAnimation), std::move(AfterTutorial));
    return tutorial;
}

// The result says whether the tutorial is due, not whether it was started: it is also true while
// another one is showing.
bool CorvelTutorialManager::ActivateQuest1Tutorial() {
    if (!IsQuestTutorialDue()) return false;
    // A start that is refused would forget the tutorial that is showing, and then nothing could end it.
    if (!Player_in_Tutorial) Show(questTutorial);
    return true;
}

void CorvelTutorialManager::FinishActiveTutorial() {
    // Copied at the start, because what runs while the tutorial finishes may clear the field
    // before Complete needs it.
    const std::string name = Tutorial_active;
    FinishTutorial(real_Tutorial_active(), Bind(this, &CorvelTutorialManager::RunForPresentLevel));
    if (!name.empty()) Complete(name);
    CleanTutorialVariables();
}

void CorvelTutorialManager::FinishTutorial(const std::string& alias, Action afterAnimation) {
    if (Tutorial* tutorial = Tutorial::GetTutorial(alias)) tutorial->FinishTutorial(std::move(afterAnimation));
}

void CorvelTutorialManager::CleanTutorialVariables() {
    Tutorial_active.clear();
    Player_in_Tutorial = false;
    ResolutionChecker::OnAfterScreenModeChanged.Remove(this, &CorvelTutorialManager::SwitchTutorialOrientation);
}

void CorvelTutorialManager::QuestCompletedListener(Quest& /*quest*/) {
    const auto session = currentSession();
    // Level 1 is left out, since its own tutorials come first there.
    if (NoMoreTutorialsThisLevel || !session || session->NewSession || session->Parameters().ID == 1) return;
    ActivateQuest1Tutorial();
    AdsPort::Current().Banner_Hide();
    Start(ShowBannerAfterWaiting());
}

void CorvelTutorialManager::SwitchTutorialOrientation(Orientation /*orientation*/) {
    // Both variants are tried, because by now the screen already reports the new orientation while
    // the old variant is the one showing.
    for (const Orientation variant : {Orientation::Portrait, Orientation::Landscape}) {
        Tutorial* tutorial = Tutorial::GetTutorial(Get_real_Tutorial_active(variant));
        if (tutorial && tutorial->isActive()) tutorial->CancelTutorial(false);
    }
    // Has to come before the new run: that run adds the listener again, and removing it afterwards
    // would leave the new showing deaf to the next turn.
    ResolutionChecker::OnAfterScreenModeChanged.Remove(this, &CorvelTutorialManager::SwitchTutorialOrientation);
    Player_in_Tutorial = false;
    RunForPresentLevel();
}

void CorvelTutorialManager::OnEnable() {
    if (!GameFlow_Template::i() || IsCompleted(questTutorial)) return;
    QuestsPort::OnQuestCompleted.Add(this, &CorvelTutorialManager::QuestCompletedListener);
}

void CorvelTutorialManager::OnDisable() {
    QuestsPort::OnQuestCompleted.Remove(this, &CorvelTutorialManager::QuestCompletedListener);
}

void CorvelTutorialManager::Show(const std::string& name, Action afterTutorial) {
    // Set before the start, since the alias is made from it, and cleared again if the start is
    // refused.
    Tutorial_active = name;
    Player_in_Tutorial = ActivateTutorial(real_Tutorial_active(), {}, nullptr, std::move(afterTutorial)) != nullptr;
    if (!Player_in_Tutorial) Tutorial_active.clear();
}

void CorvelTutorialManager::ShowUntilDismissed(const std::string& name, bool thenRunNext) {
    const auto dismissed = [this, name, thenRunNext] {
        // A showing that was cancelled by a turn of the screen leaves its callback to the next.
        if (Tutorial_active != name) return;
        // Completed and cleaned up before the next run, which would otherwise find the same
        // tutorial still due or still showing.
        Complete(name);
        CleanTutorialVariables();
        if (thenRunNext) RunForPresentLevel();
    };
    Show(name, Bind(this, dismissed));
}

void CorvelTutorialManager::RunForPresentLevel() {
    if (const auto session = currentSession()) RunTutorials(session->Parameters().ID);
}

Task CorvelTutorialManager::ShowBannerAfterWaiting() {
    co_await NextFrame();
    // The second round catches a tutorial that began during the first pause. If none shows at all,
    // the banner returns after a frame and about 3.3 seconds.
    for (const float pause : {3.0F, 0.3F}) {
        co_await Until([] { return !Tutorial::IsAnyTutorialActive(); });
        co_await Seconds(pause);
    }
    AdsPort::Current().Banner_Show();
}

}  // namespace corvel
