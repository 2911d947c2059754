#pragma once

#include <memory>
#include <string>

#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace corvel {

class Quest;
class ScrollView;

enum class QuestSlateState { Completed = 0, Active = 1, ReadyToCollect = 2 };

/// A row of the quest list: a quest, its state and its numbers.
class QuestSlate_Template : public Component, public DragHandler {
public:
    /// A drag that starts on a row does not scroll the list.
    static inline bool NoDrag = false;

    /// `viewPort` is the list to which drags are handed on.
    void Initialize(std::shared_ptr<Quest> quest, Ref<ScrollView> viewPort, QuestSlateState state, std::string max,
                    std::string current);
    void Initialize(std::shared_ptr<Quest> quest, Ref<ScrollView> viewPort, QuestSlateState state, int max,
                    int current);
    void Initialize(std::shared_ptr<Quest> quest, Ref<ScrollView> viewPort, QuestSlateState state, float max,
                    float current);
    /// Shows what the row holds.
    virtual void Initialize() = 0;

    void OnBeginDrag(const PointerEvent& event) override { HandOn(&DragHandler::OnBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { HandOn(&DragHandler::OnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { HandOn(&DragHandler::OnEndDrag, event); }

protected:
    std::shared_ptr<Quest> myQuest;
    QuestSlateState myState = QuestSlateState::Active;
    std::string Current, Max, Reward;
    /// 0 for a text that is no number.
    float Current_float = 0, Max_float = 0;

private:
    void HandOn(void (DragHandler::*step)(const PointerEvent&), const PointerEvent& event) const;

    Ref<ScrollView> ViewPort;
};

}  // namespace corvel
