#pragma once

#include <memory>
#include <string>

#include "core/util/Singleton.h"
#include "ui/resolution/Orientation.h"
#include "ui/tutorial/TutorialPosition.h"

namespace corvel {

class LevelSession;
class Quest;
class Tutorial;

/// What a tutorial is to point at. Whatever is not set stays as the scene built it.
struct TutorialTargets {
    TutorialPosition target;
    TutorialPosition targetToFocus;
    /// These count only together.
    TutorialPosition Initial_Pointing;
    TutorialPosition Final_Pointing;
};

/// Runs those tutorials of the main mode that no level's opening starts. The scene holds each once for each
/// orientation, as "<name>_Portrait" and "<name>_Landscape", and the profile records the plain name.
class CorvelTutorialManager : public SingletonNonPersistant<CorvelTutorialManager> {
public:
    static constexpr const char* picturesTutorial = "Tutorial0";
    static constexpr const char* keysTutorial = "Tutorial1";
    static constexpr const char* hintTutorial = "TutorialHint";
    static constexpr const char* questTutorial = "TutorialQuest1";

    bool Player_in_Tutorial = false;
    /// The plain name; empty when none is running.
    std::string Tutorial_active;
    bool NoMoreTutorialsThisLevel = false;

    static std::shared_ptr<LevelSession> currentSession();
    static std::string AliasOf(const std::string& name, Orientation orientation);
    std::string Get_real_Tutorial_active(Orientation orientation) const {
        return AliasOf(Tutorial_active, orientation);
    }
    std::string real_Tutorial_active() const;

    /// Starts the tutorial that is due. False when there was nothing to do.
    bool RunTutorials(int level_id);
    /// Null, and nothing starts, while any tutorial is active and for an unknown alias.
    Tutorial* ActivateTutorial(const std::string& alias, const TutorialTargets& targets = {},
                               Action AfterAnimation = nullptr, Action AfterTutorial = nullptr);
    /// False unless a quest can be collected and the player has not been shown where.
    bool ActivateQuest1Tutorial();
    void FinishActiveTutorial();
    static void FinishTutorial(const std::string& alias, Action afterAnimation = nullptr);
    void CleanTutorialVariables();

    void QuestCompletedListener(Quest& quest);
    void SwitchTutorialOrientation(Orientation orientation);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(const std::string& name, Action afterTutorial = nullptr);
    /// Shows one that the player ends by tapping, and records it then.
    void ShowUntilDismissed(const std::string& name, bool thenRunNext);
    void RunForPresentLevel();
    static Task ShowBannerAfterWaiting();
};

}  // namespace corvel
