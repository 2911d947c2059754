#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Signal.h"
#include "progression/quests/QuestSlate_Template.h"

namespace corvel {

class Graphic;
class TButton;
class Text;

/// The row as the game shows it. It has a layout for each state, and two for an active quest.
class QuestSlate : public QuestSlate_Template {
public:
    Ref<TButton> myButton;
    Ref<Node> Active_Progress_GO;
    Ref<Text> Active_Progress_TitleText, Active_Progress_MoneyRewardText, Active_Progress_ProgressText;
    Ref<Node> Active_NoProgress_GO;
    Ref<Text> Active_NoProgress_TitleText, Active_NoProgress_MoneyRewardText;
    Ref<Node> Collect_GO;
    Ref<Text> Collect_TitleText, Collect_MoneyRewardText;
    Ref<Node> Completed_GO;
    Ref<Text> Completed_TitleText;
    /// Shows the progress as a bar.
    Ref<Graphic> progressFill;

    Signal<Quest&, QuestSlate&> OnClick;

    using QuestSlate_Template::Initialize;
    void Initialize() override;

    void Click();
    void NullOnClik() { OnClick.Clear(); }
    void ResetSlate() { Set_GO(QuestSlateState::Active); }
    /// Colours the labels of that state's layout.
    void Set_Color(Color color, QuestSlateState state);

private:
    bool HasProgress() const;
    std::string Title() const;
    void Set_GO(QuestSlateState state);
    void Update_Default(QuestSlateState state);
};

QuestSlate& BuildQuestSlate(Node& parent);

}  // namespace corvel
