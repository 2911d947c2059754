#pragma once

#include <string>

#include "core/persistence/SerializableDictionary.h"
#include "engine/scene/Component.h"
#include "game/game_flow/level/GCCheckListItem.h"
#include "platform/DateTime.h"

namespace corvel {

class Tutorial;
struct GEvent_Controller_LevelFinishedCalled;
struct GEvent_Data_HintGiven;

/// From a tutorial's alias to the id of its level.
using SerializaledTutorialDictionary = SerializableDictionary<std::string, int>;

/// Starts the tutorial that a level opens with, and the hint tutorial for a player who is slow to solve one.
class TutorialManager : public Component {
public:
    /// Comes in a word level of at most three words, whatever its id.
    static constexpr const char* SWIPE_TUTORIAL = "SwipeTutorial";
    /// Its arrow is aimed at the key of the answer's next letter.
    static constexpr const char* INIT_TUTORIAL = "InitTutorial";
    /// Comes after an idle time in any level but the first.
    static constexpr const char* hintTutorial = "HintTutorial";
    /// The id to list a tutorial under that belongs to no one level.
    static constexpr int noLevel = -100;

    /// The first that applies is started.
    SerializaledTutorialDictionary tutorials;

    /// A check of the level's start. If it starts a tutorial it does not report, which ends the list.
    void CheckTutorials(const GCCheckParameters& p);

    void Subscribe_HintTutorial();
    void Hint_Taken_Listener(GEvent_Data_HintGiven& /*event*/) { Unsubscribe_HintTutorial(); }
    void Check_Hint_Time(DateTime now);
    /// After a moment, starts `tut` and runs `act`. `callback` runs when the tutorial has finished.
    static Task InitTutorial(Ref<Tutorial> tut, Action act, Action callback);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Tutorial* PickTutorial(int levelID) const;
    void Unsubscribe_HintTutorial();
    /// The hint tutorial may have come while the winning answer was judged. It is left for a later level.
    void OnLevelFinished(GEvent_Controller_LevelFinishedCalled& event);

    bool FirstLoopDone = false;
    /// By the device's clock.
    DateTime startedHint;
};

}  // namespace corvel
