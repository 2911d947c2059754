/*
 * Keeps a registry of tutorials by alias and leads each through its entrance, its wait and its
 * exit. `StartTutorial` shows the panel and starts the parts, and `AllStarted` follows once they
 * have all reported. `FinishTutorial` ends the parts, and `AllEnded` then hides the panel and
 * tells the listeners. A finish asked for during an animation is remembered in `SetToFinish`, and
 * `AllStarted` carries it out.
 */
#include "ui/tutorial/Tutorial.h"

#include <algorithm>
#include <memory>

#include "core/util/Trace.h"
#include "ui/FlowPort.h"
#include "ui/tutorial/TutorialComponent.h"

namespace corvel {
namespace {

// Parts that take no target are passed over.
void Aim(const std::vector<Ref<TutorialComponent>>& parts, Ref<Node> target, AnimPositionType type) {
    for (const auto& part : parts) {
        if (auto* aimed = dynamic_cast<ITutorialComponentHasTarget*>(part.Get())) aimed->Target().Set(target, type);
    }
}

}  // namespace

bool Tutorial::IsTutorial(std::string_view alias) {
    return std::ranges::find(registry, alias, &Entry::alias) != registry.end();
}

Tutorial* Tutorial::GetTutorial(std::string_view alias) {
    const auto entry = std::ranges::find(registry, alias, &Entry::alias);
    return entry == registry.end() ? nullptr : entry->tutorial.Get();
}

std::vector<Tutorial*> Tutorial::ActiveTutorials() {
    std::vector<Tutorial*> active;
    for (const Entry& entry : registry) {
        if (entry.tutorial && entry.tutorial->isActive()) active.push_back(entry.tutorial.Get());
    }
    return active;
}

RegisterTutorialResolutionEnum Tutorial::_RegisterTutorial(Tutorial* tut) {
    using enum RegisterTutorialResolutionEnum;
    if (!tut) return TutorialIsNull;
    // Lookups return the first match, so a second tutorial of the same alias could not be found.
    if (IsTutorial(tut->GetAlias())) return TutorialNameRepeated;
    registry.push_back({tut->GetAlias(), tut});
    OnTutorialRegistered.Raise(*tut);
    return Sucess;
}

UnRegisterTutorialResolutionEnum Tutorial::_UnregisterTutorial(const Tutorial* tut) {
    return tut ? _UnregisterTutorial(tut->GetAlias()) : UnRegisterTutorialResolutionEnum::TutorialIsNull;
}

UnRegisterTutorialResolutionEnum Tutorial::_UnregisterTutorial(std::string_view alias) {
    using enum UnRegisterTutorialResolutionEnum;
    const auto entry = std::ranges::find(registry, alias, &Entry::alias);
    if (entry == registry.end()) return TutorialDidntExitsAlready;
    // Copied first, since erasing makes `entry` invalid. The event comes after the removal, so its
    // listeners no longer find the alias.
    const Ref<Tutorial> removed = entry->tutorial;
    registry.erase(entry);
    if (removed) OnTutorialUnRegistered.Raise(*removed);
    return Sucess;
}

void Tutorial::OnCreate() {
    // A panel that was left on would make `StartTutorial` take the tutorial for running and
    // refuse.
    if (isActive()) MainPanel->SetActive(false);
}

void Tutorial::OnEnable() {
    if (_RegisterTutorial(this) == RegisterTutorialResolutionEnum::TutorialNameRepeated) {
        Trace::LogWarning("Tutorial: Tutorial Already Existing");
    }
}

void Tutorial::OnDisable() {
    if (_UnregisterTutorial(this) == UnRegisterTutorialResolutionEnum::TutorialDidntExitsAlready) {
        Trace::Log("Tutorial: Tutorial didnt Exist");
    }
}

bool Tutorial::isAnimating() const {
    return std::ranges::any_of(Components, [](const auto& part) { return part->IsAnimating(); });
}

void Tutorial::SetTarget_UIElement(Ref<Node> target) {
    Aim(Components, target, AnimPositionType::UI_Element);
}

void Tutorial::SetTarget_WorldElement(Ref<Node> target) {
    Aim(Components, target, AnimPositionType::World_Element);
}

void Tutorial::StartTutorial(Action afterAnimationsCallback, Action whenTutorialFinishesCallback) {
    // A refused start keeps neither callback.
    if (isActive()) return Trace::LogWarning(Line("Ha sido llamado. Pero ya estaba activo!."));

    // Without parts there is no entrance to follow, so that callback goes with the finish.
    if (!Components.empty()) afterAnimations.AddUnowned(afterAnimationsCallback);
    // Stored before the parts start, because a part may report at once and the tutorial may even
    // finish within this call.
    whenFinished.AddUnowned(std::move(whenTutorialFinishesCallback));
    Trace::Log(Line("Ha sido llamado. Llamando a todos los componentes."));
    // Must come before the parts start: an animated part on an inactive node skips its transition.
    MainPanel->SetActive(true);

    if (Components.empty()) {
        Trace::LogError(Line("No hay componentes!. Abortando Tutorial"));
        return FinishTutorial(std::move(afterAnimationsCallback));
    }
    const Action report = ReportOfAll(&Tutorial::AllStarted);
    for (const auto& part : Components) part->StartComponent(*this, report);
}

// The parts hear of it first, then the lasting listeners, then the callbacks of this one start.
void Tutorial::AllStarted() {
    for (const auto& part : Components) part->TutorialStartedAfterAnimations();
    OnTutorialStart.Raise();
    StartedTutorialEvent.Raise();
    afterAnimations.RaiseAndClear();

    // Set when `FinishTutorial` was called while parts were still animating; the call below takes
    // that request up again.
    if (!SetToFinish) return Trace::Log(Line("La animación de todos los componentes ha terminado. Esperando.."));
    Trace::Log(Line("La animación de todos los componentes ha terminado. FinishTutorial Fue llamado"));
    FinishTutorial();
}

// Each caller's callback is kept, even if the exit is already running or must wait, so one finish
// answers them all.
void Tutorial::FinishTutorial(Action afterAnimationsCallback) {
    whenFinished.AddUnowned(std::move(afterAnimationsCallback));
    // A second call during the exit would start the parts' exits again.
    if (leaving) return;
    SetToFinish = isAnimating();
    if (SetToFinish) return;

    // Reached only when the exit really begins, so a request that is put off marks nothing yet.
    if (AutoMarkCompleted) MarkTutorialAsCompleted();
    if (Components.empty()) {
        Trace::Log(Line("Ha sido llamado para terminar. No hay componentes."));
        Hide();
        return AnnounceFinish();
    }
    Trace::Log(Line("Ha sido llamado para terminar. Finalizando todos los componentes."));
    // Set before the parts are ended. If they all report at once, `AllEnded` runs inside the loop
    // and `Hide` clears the flag, and setting it later would leave it on.
    leaving = true;
    const Action report = ReportOfAll(&Tutorial::AllEnded);
    for (const auto& part : Components) part->EndComponent(report);
}

void Tutorial::AllEnded() {
    Hide();
    AnnounceFinish();
    Trace::Log(Line("La animación de cierre de todos los componentes ha terminado. Tutorial Finalizado."));
}

// Skips the exit animations and does not mark the tutorial as completed.
void Tutorial::CancelTutorial(bool fireEvents) {
    Hide();
    if (fireEvents) AnnounceFinish();
    Trace::Log(Line("TUTORIAL CANCELADO. Tutorial Finalizado."));
}

void Tutorial::MarkTutorialAsCompleted() const {
    FlowPort::Current().CompleteTutorial(Alias);
}

Action Tutorial::ReportOfAll(void (Tutorial::*done)()) {
    // The count is shared by all copies handed to the parts. With three parts it goes from 3 to 2,
    // 1 and 0, and the third report runs `done`.
    return Bind(this, [this, done, waiting = std::make_shared<std::ptrdiff_t>(std::ssize(Components))] {
        if (--*waiting <= 0) (this->*done)();
    });
}

void Tutorial::Hide() {
    leaving = false;
    // Lets the parts put back what their animations changed, so that the next start finds them at
    // rest.
    for (const auto& part : Components) part->TutorialFinishedAfterAnimations();
    MainPanel->SetActive(false);
}

// Each ending calls `Hide` first, so listeners find the panel off already. The callbacks in
// `whenFinished` are dropped after one use.
void Tutorial::AnnounceFinish() {
    OnFinishTutorial.Raise();
    FinishedTutorialEvent.Raise();
    whenFinished.RaiseAndClear();
}

std::string Tutorial::Line(std::string_view text) const {
    return fmt::format("Tutorial '{}': {}", GetAlias(), text);
}

}  // namespace corvel
