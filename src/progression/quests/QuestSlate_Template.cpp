/*
 * Stores what a quest row shows and passes drags on to the list around it. The int and float
 * overloads turn their numbers into text and end in the string overload, which parses them back
 * and then calls the derived row's Initialize().
 */
#include "progression/quests/QuestSlate_Template.h"

#include <fmt/format.h>

#include "engine/widgets/ScrollView.h"
#include "game/profile/quests/Quest.h"
#include "platform/Strings.h"

namespace corvel {

void QuestSlate_Template::Initialize(std::shared_ptr<Quest> quest, Ref<ScrollView> viewPort, QuestSlateState state,
                                     std::string max, std::string current) {
    myQuest = std::move(quest);
    ViewPort = viewPort;
    myState = state;
    Max = std::move(max);
    Current = std::move(current);
    // Parses the members, since the parameters have been moved from by now. The same goes for the
    // quest below.
    Max_float = ParseFloat(Max).value_or(0);
    Current_float = ParseFloat(Current).value_or(0);
    Reward = myQuest ? std::to_string(myQuest->Reward()) : "";
    Initialize();
}

void QuestSlate_Template::Initialize(std::shared_ptr<Quest> quest, Ref<ScrollView> viewPort, QuestSlateState state,
                                     int max, int current) {
    Initialize(std::move(quest), viewPort, state, std::to_string(max), std::to_string(current));
}

void QuestSlate_Template::Initialize(std::shared_ptr<Quest> quest, Ref<ScrollView> viewPort, QuestSlateState state,
                                     float max, float current) {
    // fmt writes 2.5 as "2.5", where std::to_string would give "2.500000".
    Initialize(std::move(quest), viewPort, state, fmt::to_string(max), fmt::to_string(current));
}

void QuestSlate_Template::HandOn(void (DragHandler::*step)(const PointerEvent&), const PointerEvent& event) const {
    // The flag is tested at each step of a drag, and calling through the member pointer still
    // reaches the list's own override.
    if (!NoDrag && ViewPort) (*ViewPort.*step)(event);
}

}  // namespace corvel
