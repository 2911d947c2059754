#pragma once

#include "engine/scene/Node.h"

namespace corvel {

class Animator;
class Text;

/// One step of the streak in its popup: a number, under a badge with the step's bees.
class StreakSlate : public Component {
public:
    Ref<Text> NormalText;
    Ref<Text> FirstText;
    Ref<Node> LastText;
    Ref<Node> NormalBG;
    Ref<Node> FirstBG;
    Ref<Node> LastBG;
    /// On the badge's node. It follows the flags "active" and "instant".
    Ref<Animator> BeeAnimator;
    Ref<Text> amountOfBeesText;
    /// Both count from 1.
    int myNumber = 0;
    int maxNumber = 0;

    /// `index` is its own step and `max` the last, both from 0.
    void Initialize(int index, int max, int beeAmount);
    void UpdateUI(int number, int max, int beeAmount);
    /// Marks its bees as those that the player is getting, or not.
    void ActivateAnimator(bool active, bool instant);
};

}  // namespace corvel
