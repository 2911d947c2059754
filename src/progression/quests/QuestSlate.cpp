/*
 * Shows one quest as a row of the list. Initialize() runs after the base class has stored the
 * quest and its numbers: it picks the layout for the state, sets the height and fills in the
 * labels. Layouts that are hidden are filled too, so switching between them needs no new text. A
 * click is passed on through OnClick with the quest and the row.
 */
#include "progression/quests/QuestSlate.h"

#include "core/localization/Localization.h"
#include "core/util/Extensions.h"
#include "core/util/Trace.h"
#include "engine/text/Text.h"
#include "game/profile/quests/Quest.h"
#include "ui/input/TButton.h"

namespace corvel {
namespace {

constexpr float fullHeight = 140;
constexpr float completedHeight = 100;

}  // namespace

void QuestSlate::Initialize() {
    // Beyond the active state the count reads as full: 3 of 5 becomes the text "5/5".
    if (myState != QuestSlateState::Active) Current = Max;
    Set_GO(myState);
    Extensions::SetHeight(GetNode(), myState == QuestSlateState::Completed ? completedHeight : fullHeight);
    // Title() and its callers need a quest, whereas Set_GO() manages without one and then shows
    // the plain layout.
    if (myQuest) Update_Default(myState);
}

bool QuestSlate::HasProgress() const {
    // Only the first condition decides between the bar and the plain layout.
    return myQuest && !myQuest->Conditions().empty() && myQuest->Conditions().front()->isConditionHasProgress;
}

std::string QuestSlate::Title() const {
    const QuestConditionList& conditions = myQuest->Conditions();
    const std::string& key = conditions.empty() ? myQuest->Title_Key() : conditions.front()->Desc_Key();
    // An empty key gives an empty title and is never looked up. The target is passed along for the
    // translation to use.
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
        // Only a quest waiting to be collected can be clicked.
        myButton->SetInteractable(state == QuestSlateState::ReadyToCollect);
    } else {
        Trace::LogWarning("No TButton on QuestSlate: " + GetNode().Name());
    }

    const std::string title = Title();
    for (const auto& label :
         {Active_Progress_TitleText, Active_NoProgress_TitleText, Collect_TitleText, Completed_TitleText}) {
        label->SetText(title);
    }

    // A target of 0, which is also what a text that is no number gives, leaves the bar empty
    // instead of dividing by zero. 3 of 5 fills 0.6, and 7 of 5 is held at 1.
    progressFill->SetFillAmount(Max_float > 0 ? Clamp01(Current_float / Max_float) : 0);
    Active_Progress_ProgressText->SetText(Current + "/" + Max);

    Active_Progress_MoneyRewardText->SetText(Reward);
    Active_NoProgress_MoneyRewardText->SetText(Reward);
    Collect_MoneyRewardText->SetText(Localization::Translate("<COLLECT>") + " " + Reward);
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

// The local copy shares ownership, so the reference given to listeners stays valid throughout the
// call. A row without a quest raises nothing.
void QuestSlate::Click() {
    // A listener may give this row another quest.
    if (const auto quest = myQuest) OnClick.Raise(*quest, *this);
}

}  // namespace corvel
