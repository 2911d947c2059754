#pragma once

// Events that belong to no module. Nothing raises them yet, though a few have listeners. Those that carry a level
// session or a letter are with the game flow.

#include <functional>
#include <string>

#include "core/events/GEvent.h"
#include "core/util/IntVector.h"
#include "platform/DateTime.h"

namespace corvel {

struct DebugEvent : GEvent<DebugEvent> {
    int VerbosityLevel = 0;
};

struct GEvent_CalendarPopUp_Closed : GEvent<GEvent_CalendarPopUp_Closed> {};

struct GEvent_Data_PlayerGainsCoin : GEvent<GEvent_Data_PlayerGainsCoin> {
    int Amount = 0;
    std::string Reason;
    IntVector LetterID;
};

struct GEvent_InitializeExpUI : GEvent<GEvent_InitializeExpUI> {};

struct GEvent_PlayerWinPanel_ContinueCliked : GEvent<GEvent_PlayerWinPanel_ContinueCliked> {};

struct GEvent_PreviewPlayerWon_StartAnimacion : GEvent<GEvent_PreviewPlayerWon_StartAnimacion> {
    Action Callback;
};

struct GEvent_RoulettePopUp_HintSales : GEvent<GEvent_RoulettePopUp_HintSales> {
    int amount = 0;
    bool animated = false;
};

struct GEvent_UpdateKeyBoard : GEvent<GEvent_UpdateKeyBoard> {};

// An event in one of these namespaces is not the event of the same name outside it: each has its own listeners.

namespace gevent::ads {

struct GEvent_Ad_CoroutineLoader : GEvent<GEvent_Ad_CoroutineLoader> {};

struct GEvent_Ad_WaitFor : GEvent<GEvent_Ad_WaitFor> {
    bool nextFrame = false;
    std::function<void(DateTime)> act;
    /// Seconds.
    float time = 0;
    DateTime StartedAt;
};

struct GEvent_Ads_AfterSplash : GEvent<GEvent_Ads_AfterSplash> {};

struct GEvent_Ads_SceneChanged : GEvent<GEvent_Ads_SceneChanged> {
    std::string sceneName;
};

}  // namespace gevent::ads

namespace gevent::game::letter {

struct GEvent_Game_UpdateLetter : GEvent<GEvent_Game_UpdateLetter> {
    IntVector ID;
};

}  // namespace gevent::game::letter

namespace gevent::roulette {

struct GEvent_PopUpRoulette_Closed : GEvent<GEvent_PopUpRoulette_Closed> {};

struct GEvent_RoulettePopUp_HintSales : GEvent<GEvent_RoulettePopUp_HintSales> {
    int amount = 0;
    bool animated = false;
};

}  // namespace gevent::roulette

}  // namespace corvel
