#pragma once

#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Signal.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace corvel {

class Graphic;
class Quest;
class ScrollView;
class TButton;
class Text;

enum class QuestSlateState { Completed = 0, Active = 1, ReadyToCollect = 2 };

/// A row of the quest list. It has a layout for each state, and two for an active quest.
class QuestSlate : public Component, public DragHandler {
public:
    /// A drag that starts on a row does not scroll the list.
    static inline bool NoDrag = false;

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

    /// `viewPort` is the list to which drags are handed on.
    void Initialize(std::shared_ptr<Quest> quest, Ref<ScrollView> viewPort, QuestSlateState state, std::string max,
                    std::string current);
    void Initialize(std::shared_ptr<Quest> quest, Ref<ScrollView> viewPort, QuestSlateState state, int max,
                    int current);
    void Initialize(std::shared_ptr<Quest> quest, Ref<ScrollView> viewPort, QuestSlateState state, float max,
                    float current);

    void Click();
    void NullOnClik() { OnClick.Clear(); }
    void ResetSlate() { Set_GO(QuestSlateState::Active); }
    /// Colours the labels of that state's layout.
    void Set_Color(Color color, QuestSlateState state);

    void OnBeginDrag(const PointerEvent& event) override { HandOn(&DragHandler::OnBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { HandOn(&DragHandler::OnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { HandOn(&DragHandler::OnEndDrag, event); }

private:
    bool HasProgress() const;
    std::string Title() const;
    void Set_GO(QuestSlateState state);
    void Update_Default(QuestSlateState state);
    void HandOn(void (DragHandler::*step)(const PointerEvent&), const PointerEvent& event) const;

    std::shared_ptr<Quest> myQuest;
    std::string Current;
    std::string Max;
    Ref<ScrollView> ViewPort;
};

QuestSlate& BuildQuestSlate(Node& parent);

}  // namespace corvel
