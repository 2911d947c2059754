/*
 * Lists the fields of the table rows for the JSON layer: every `Describe` hands over a key
 * together with the member it stands for. The keys match the member names today but are separate
 * strings, so renaming a member must leave its key as the stored tables have it. A quest passes
 * its `Conditions` as one vector, whose rows have a `Describe` of their own.
 */
#include "game/puzzle_tables/TableRows.h"

#include "engine/json/Members.h"

namespace corvel {

void Dic_LevelWords_Tuple::Describe(Members& m) {
    m("ID_LEVELPARAMETERS", ID_LEVELPARAMETERS);
    m("WORDS", WORDS);
}

void CorvelLevelData::Describe(Members& m) {
    m("ID", ID);
    m("Word", Word);
    m("Image1", Image1);
    m("Image2", Image2);
    m("FreeChars", FreeChars);
    m("RandomChars", RandomChars);
}

void BBDDQuestCondition::Describe(Members& m) {
    m("ID", ID);
    m("Type", Type);
    m("Condition_Title_Key", Condition_Title_Key);
    m("Condition_Desc_Key", Condition_Desc_Key);
    m("Parameter1", Parameter1);
    m("Parameter2", Parameter2);
}

void BBDDQuest::Describe(Members& m) {
    m("ID", ID);
    m("Type", Type);
    m("Parent_Levels_Menu_ID", Parent_Levels_Menu_ID);
    m("Quest_Title_Key", Quest_Title_Key);
    m("Quest_Desc_Key", Quest_Desc_Key);
    m("Reward", Reward);
    m("QuestParent", QuestParent);
    m("Conditions", Conditions);
}

}  // namespace corvel
