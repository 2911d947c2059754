#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "ui/tutorial/UniqueSignal.h"

namespace corvel {

class TutorialComponent;

enum class RegisterTutorialResolutionEnum { TutorialIsNull = 0, TutorialNameRepeated = 1, Sucess = 2 };
enum class UnRegisterTutorialResolutionEnum { TutorialIsNull = 0, TutorialDidntExitsAlready = 1, Sucess = 2 };

class TutorialCommon : public Component {
protected:
    TutorialCommon() = default;
};

/// A panel over the game, whose parts animate in and out together. It can be found by its alias while it is enabled,
/// and begins hidden. `TutorialView` builds one.
class Tutorial : public TutorialCommon {
public:
    struct Entry {
        std::string alias;
        Ref<Tutorial> tutorial;
    };

    static inline UniqueSignal<Tutorial&> OnTutorialRegistered;
    static inline UniqueSignal<Tutorial&> OnTutorialUnRegistered;

    std::string Alias;
    /// Finishing records the alias in the profile.
    bool AutoMarkCompleted = true;
    Ref<Node> MainPanel;
    std::vector<Ref<TutorialComponent>> Components;

    /// Once every part has entered. The second is for the scene's own wiring, and is raised last.
    UniqueSignal<> OnTutorialStart;
    Signal<> StartedTutorialEvent;
    /// Once the panel is hidden again.
    UniqueSignal<> OnFinishTutorial;
    Signal<> FinishedTutorialEvent;

    /// The registry, in the order of registration.
    static const std::vector<Entry>& i() { return registry; }
    static bool IsTutorial(std::string_view alias);
    /// Null when the alias is not registered.
    static Tutorial* GetTutorial(std::string_view alias);
    static bool IsAnyTutorialActive() { return !ActiveTutorials().empty(); }
    static std::vector<Tutorial*> ActiveTutorials();

    static RegisterTutorialResolutionEnum _RegisterTutorial(Tutorial* tut);
    static UnRegisterTutorialResolutionEnum _UnregisterTutorial(const Tutorial* tut);
    /// Removes whichever tutorial holds the alias.
    static UnRegisterTutorialResolutionEnum _UnregisterTutorial(std::string_view alias);

    virtual std::string GetAlias() const { return Alias; }
    /// From the start of the entrance to the end of the exit.
    bool isActive() const { return MainPanel && MainPanel->IsActive(); }
    bool isAnimating() const;

    /// These aim every part that has one target, which the arrow has not. Call them before the start.
    virtual void SetTarget_UIElement(Ref<Node> target);
    virtual void SetTarget_WorldElement(Ref<Node> target);

    /// Refused, callbacks and all, while the tutorial is active.
    virtual void StartTutorial(Action afterAnimationsCallback = nullptr, Action whenTutorialFinishesCallback = nullptr);
    /// Asked for during the entrance, the exit follows it. The callback runs when the panel is hidden.
    virtual void FinishTutorial(Action afterAnimationsCallback = nullptr);
    /// Hides the panel at once and marks nothing. Callbacks that do not run now stay for the next showing.
    void CancelTutorial(bool fireEvents);
    void MarkTutorialAsCompleted() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// A report for the parts to call, which runs `done` once all of them have.
    Action ReportOfAll(void (Tutorial::*done)());
    void AllStarted();
    void AllEnded();
    void Hide();
    void AnnounceFinish();
    std::string Line(std::string_view text) const;

    static inline std::vector<Entry> registry;

    Signal<> afterAnimations;
    Signal<> whenFinished;
    bool SetToFinish = false;
    bool leaving = false;
};

}  // namespace corvel
