#include "progression/quests/QuestSlate.h"

#include <fmt/format.h>

#include "core/localization/Localization.h"
#include "core/util/Extensions.h"
#include "core/util/Trace.h"
#include "engine/text/Text.h"
#include "engine/widgets/ScrollView.h"
#include "game/profile/quests/Quest.h"
#include "platform/Strings.h"
#include "ui/input/TButton.h"

namespace corvel {
namespace {

constexpr float fullHeight = 140;
constexpr float completedHeight = 100;

}  // namespace

void QuestSlate::Initialize(std::shared_ptr<Quest> quest, Ref<ScrollView> viewPort, QuestSlateState state,
                            std::string max, std::string current) {
    myQuest = std::move(quest);
    ViewPort = viewPort;
    Max = std::move(max);
    Current = state == QuestSlateState::Active ? std::move(current) : Max;
    Set_GO(state);
    Extensions::SetHeight(GetNode(), state == QuestSlateState::Completed ? completedHeight : fullHeight);
    if (myQuest) Update_Default(state);
}

void QuestSlate::Initialize(std::shared_ptr<Quest> quest, Ref<ScrollView> viewPort, QuestSlateState state, int max,
                            int current) {
    Initialize(std::move(quest), viewPort, state, std::to_string(max), std::to_string(current));
}

void QuestSlate::Initialize(std::shared_ptr<Quest> quest, Ref<ScrollView> viewPort, QuestSlateState state, float max,
                            float current) {
    Initialize(std::move(quest), viewPort, state, fmt::to_string(max), fmt::to_string(current));
}

bool QuestSlate::HasProgress() const {
    return myQuest && !myQuest->Conditions().empty() && myQuest->Conditions().front()->isConditionHasProgress;
}

std::string QuestSlate::Title() const {
    const QuestConditionList& conditions = myQuest->Conditions();
    const std::string& key = conditions.empty() ? myQuest->Title_Key() : conditions.front()->Desc_Key();
    return key.empty() ? key : Localization::Translate(key, {Max});
}

void QuestSlate::Set_GO(QuestSlateState state) {
    const bool active = state == QuestSlateState::Active;
    Active_Progress_GO->SetActive(active && HasProgress());
    Active_NoProgress_GO->SetActive(active && !HasProgress());
    Collect_GO->SetActive(state == QuestSlateState::ReadyToCollect);
    Completed_GO->SetActive(state == QuestSlateState::Completed);
}

void QuestSlate::Update_Default(QuestSlateState state) {
    if (myButton) {
        myButton->SetInteractable(state == QuestSlateState::ReadyToCollect);
    } else {
        Trace::LogWarning("No TButton on QuestSlate: " + GetNode().Name());
    }

    const std::string title = Title();
    for (const auto& label :
         {Active_Progress_TitleText, Active_NoProgress_TitleText, Collect_TitleText, Completed_TitleText}) {
        label->SetText(title);
    }

    const float target = ParseFloat(Max).value_or(0);
    progressFill->SetFillAmount(target > 0 ? Clamp01(ParseFloat(Current).value_or(0) / target) : 0);
    Active_Progress_ProgressText->SetText(Current + "/" + Max);

    const std::string reward = std::to_string(myQuest->Reward());
    Active_Progress_MoneyRewardText->SetText(reward);
    Active_NoProgress_MoneyRewardText->SetText(reward);
    Collect_MoneyRewardText->SetText(Localization::Translate("<COLLECT>") + " " + reward);
}

void QuestSlate::Set_Color(Color color, QuestSlateState state) {
    const auto paint = [color](std::initializer_list<Ref<Text>> labels) {
        for (const auto& label : labels) label->SetColor(color);
    };
    if (state == QuestSlateState::Completed) {
        paint({Completed_TitleText});
    } else if (state == QuestSlateState::ReadyToCollect) {
        paint({Collect_TitleText, Collect_MoneyRewardText});
    } else if (HasProgress()) {
        paint({Active_Progress_TitleText, Active_Progress_MoneyRewardText, Active_Progress_ProgressText});
    } else {
        paint({Active_NoProgress_TitleText, Active_NoProgress_MoneyRewardText});
    }
}

void QuestSlate::Click() {
    // A listener may give this row another quest.
    if (const auto quest = myQuest) OnClick.Raise(*quest, *this);
}

void QuestSlate::HandOn(void (DragHandler::*step)(const PointerEvent&), const PointerEvent& event) const {
    if (!NoDrag && ViewPort) (*ViewPort.*step)(event);
}

}  // namespace corvel
