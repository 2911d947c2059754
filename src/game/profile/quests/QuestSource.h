#pragma once

#include "engine/base/Seam.h"
#include "game/profile/quests/Quest.h"

namespace corvel {

/// What the saved quests ask of the quest manager.
class QuestSource : public Seam<QuestSource> {
public:
    /// The first quest on the map's path, or null.
    virtual std::shared_ptr<Quest> FirstLevelsMenuQuest() { return nullptr; }
    /// The ordinary quests that a new player starts with.
    virtual QuestList GenerateDefaultListOfQuest() { return {}; }
    virtual ValidateParameters ParametersFor(const std::string& /*conditionType*/) { return {}; }
};

}  // namespace corvel
