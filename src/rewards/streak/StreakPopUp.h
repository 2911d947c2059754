#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/scene/Template.h"
#include "game/game_flow/ports/StreakPort.h"
#include "platform/DateTime.h"
#include "rewards/streak/StreakSlate.h"
#include "ui/popups/AdvancedPopUp.h"

namespace corvel {

class GridLayout;
class Template_Animation_UIPanel;

/// Opens a word level: shows the streak's steps, moves a marker on to the present one, and pays that step when the
/// player goes on. Nothing but its Play button may close it, or the step would stay unpaid.
class StreakPopUp : public AdvancedPopUp {
public:
    /// Raised and emptied once it has closed.
    static inline Signal<>& OnPopUpClosed = StreakPort::OnPopUpClosed;

    Ref<Template_Animation_UIPanel> UIAnimPanel;
    Ref<Template_Animation_UIPanel> ButtonAnimPanel;

    /// The cells are added last step first.
    Ref<GridLayout> SlateGrid;
    Vec2 SlateGrid_OriginalCellSize{0};
    float SlateGrid_OriginalSpacing = 0;
    /// How many columns fit.
    int SlateGrid_OriginalColumnRestrain = 0;
    Template<StreakSlate> OriginalSlate;
    Ref<Node> CloneTo;

    /// The marker. Its parent has the same origin as `CloneTo`.
    Ref<Node> MovingThingRT;
    Ref<Text> ThingText;
    Ref<Node> ThingNormalGO;
    Ref<Node> ThingLastGO;
    Curve ThingMoveCurve;
    Curve ThingMoveCurve_Scale = Curve::Constant(1);
    float ThingMoveTime = 0.15F;

    // The tip is one of three lines: the games to more bees, the last step, or the boost.
    Ref<Node> TipGO;
    Ref<Node> MaxTipGO;
    Ref<Node> BoosterActiveGO;
    Ref<Text> TipText;
    Ref<Text> TipBeeAmountText;
    Ref<Text> TimeTipText;

    void InitializePopUp(const PopUpAdvanceConfig* config) override;
    void ClosePopUp() override;
    void PlayClicked();

protected:
    void OnDisable() override;

private:
    void ComposeUI(const Action& callback);
    void ReworkSlateGrid(int amountOfSlates);
    void PlaceMarker();
    void AnimateBees(int currentStreak, bool instant);
    /// `current` counts from 1, and `max` is the index of the last step.
    void SetThing(int current, int max);
    void ShowStep(int step);
    void TimerUpdate(DateTime time);
    void OnEntered();
    Task Animations(Action callback);
    void ShowButton();
    void FinishClosing();

    bool clickable = false;
    std::vector<Ref<StreakSlate>> SlatePool;
    /// In the order of the steps.
    std::vector<Ref<StreakSlate>> SlatesInUse;
    /// Where the present step's cell is, and the previous one's if that is another.
    Vec2 ThingTarget{0};
    std::optional<Vec2> ThingInitial;
};

StreakPopUp& BuildStreakPopUp(Node& parent);

}  // namespace corvel
