#pragma once

// What the game flow and the level controllers announce. `GEvent_GF_SceneChange` is in ui/FlowEvents.h.

#include <memory>
#include <string>

#include "core/events/GEvent.h"

namespace corvel {

class LevelSession;
class Profile;

/// The splash has ended, and no level is resumed.
struct GEvent_GF_AfterSplash : GEvent<GEvent_GF_AfterSplash> {};

struct GEvent_GF_AppPause : GEvent<GEvent_GF_AppPause> {
    bool pause = false;
};

struct GEvent_GF_NewUser : GEvent<GEvent_GF_NewUser> {
    /// The primary code of the selected language.
    std::string lang;
};

struct GEvent_GF_PlayerFinishSession : GEvent<GEvent_GF_PlayerFinishSession> {
    std::shared_ptr<LevelSession> session;
    int CurrentCoins = 0;
};

struct GEvent_GF_PlayerGoesIntoNewSession : GEvent<GEvent_GF_PlayerGoesIntoNewSession> {
    /// As it was asked for: 0 for a random level.
    int level_id = 0;
};

struct GEvent_MergeSessionResults : GEvent<GEvent_MergeSessionResults> {
    std::shared_ptr<LevelSession> levelSession;
    std::shared_ptr<Profile> profile;
};

struct GEvent_Data_Exp : GEvent<GEvent_Data_Exp> {
    /// The levels done in the present tile.
    int exp = 0;
    /// The rank.
    int level = 0;
    bool newLevel = false;
    bool updateInstant = false;
};

struct GEvent_Data_OnHiddenFinished : GEvent<GEvent_Data_OnHiddenFinished> {
    int RewardAmount = 0;
};

struct GEvent_Controller_LevelFinishedCalled : GEvent<GEvent_Controller_LevelFinishedCalled> {};

}  // namespace corvel
