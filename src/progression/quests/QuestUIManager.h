/*
 * Derives the quest popup's type from its base, and declares its builder.
 */
#pragma once

#include "progression/quests/QuestUIManager_Template.h"

namespace corvel {

class QuestUIManager : public QuestUIManager_Template {};

QuestUIManager& BuildQuestPopUp(Node& parent);

}  // namespace corvel
