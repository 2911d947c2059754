#pragma once

// What the rules of a word level announce.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/GEvent.h"
#include "game/session/WordData.h"

namespace corvel {

class LevelSession;

struct GEVent_Data_WordIsWrong : GEvent<GEVent_Data_WordIsWrong> {
    std::shared_ptr<LevelSession> session;
    std::string wrongWord;
    bool isRepeated = false;
    /// The level's word that matched, if one did.
    std::optional<corvel::WordData> WordData;
};

struct GEvent_Data_WordIsCorrect : GEvent<GEvent_Data_WordIsCorrect> {
    std::shared_ptr<LevelSession> session;
    int wordIndex = 0;
    WordData correctWord;
    bool isLastWord = false;
    /// Which of a rocket's letters completed the word, and which is its last. Both -1 without a rocket.
    int Rocket_Delay = 0;
    int Max_Rocket_Delay = 0;
};

struct GEvent_Data_WordIsHidden : GEvent<GEvent_Data_WordIsHidden> {
    std::shared_ptr<LevelSession> session;
    std::string word;
    bool isRepeated = false;
};

struct GEvent_Data_HintGiven : GEvent<GEvent_Data_HintGiven> {
    std::shared_ptr<LevelSession> session;
    WordData word;
    LetterData letter;
    std::string HintType;
    /// Which of a rocket's letters this is; -1 for the other hints.
    int index = 0;
    bool LaunchAnalytics = false;
};

struct GEvent_Data_BeesTaken : GEvent<GEvent_Data_BeesTaken> {
    std::vector<WordData> WordsImplicated;
};

struct GEvent_Data_OnLetterStatusChanged : GEvent<GEvent_Data_OnLetterStatusChanged> {
    LetterState lastState = LetterState::Hidden;
    /// The letter after the change.
    LetterData data;
};

}  // namespace corvel
