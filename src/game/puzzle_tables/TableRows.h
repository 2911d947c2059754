#pragma once

#include <string>
#include <vector>

namespace corvel {

class Members;

// A row's id is what the order texts name it by. It is not a level id, which is a position in an order.

/// A word of a dictionary. Rows are equal when their `WORD` is.
struct Dic_OrigWord_Tuple {
    /// As the wheel spells it.
    std::string WORD;
    /// With its accents.
    std::string WORD_ORIG;

    bool operator==(const Dic_OrigWord_Tuple& other) const { return WORD == other.WORD; }
};

struct Dic_LevelWords_Tuple {
    int ID_LEVELPARAMETERS = 0;
    /// Parted by ',' or, when there is none, by '|'.
    std::string WORDS;

    void Describe(Members& m);
};

struct CorvelLevelData {
    int ID = 0;
    std::string Word;
    std::string Image1;
    std::string Image2;
    int FreeChars = 0;
    int RandomChars = 0;

    void Describe(Members& m);
};

struct BBDDQuestCondition {
    int ID = 0;
    std::string Type;
    std::string Condition_Title_Key;
    std::string Condition_Desc_Key;
    int Parameter1 = 0;
    int Parameter2 = 0;

    void Describe(Members& m);
};

struct BBDDQuest {
    int ID = 0;
    std::string Type;
    /// The tile after which it stands on the map.
    int Parent_Levels_Menu_ID = 0;
    std::string Quest_Title_Key;
    std::string Quest_Desc_Key;
    /// Coins.
    int Reward = 0;
    /// The quest that comes before it.
    int QuestParent = 0;
    std::vector<BBDDQuestCondition> Conditions;

    void Describe(Members& m);
};

}  // namespace corvel
