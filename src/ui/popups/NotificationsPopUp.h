#pragma once

#include <string>

#include "ui/popups/AdvancedPopUp.h"

namespace corvel {

class FadePopUp;
class Text;

/// Hands over the coins that a notification has promised.
class NotificationsPopUp : public AdvancedPopUp {
public:
    Ref<FadePopUp> _fadePopUp;
    Ref<Text> titleText;
    Ref<Text> rewardText;
    /// Where the coins take off.
    Ref<Node> coinTransform;

    void InitializePopUp(const PopUpAdvanceConfig* config) override;
    void ClosePopUp() override;
    /// `title` is a key.
    void InitData(const std::string& title, int reward);
    void ClaimReward();

    /// From the end of the fade in until closing starts.
    virtual bool Clickable() const { return clickable; }
    virtual void SetClickable(bool value) { clickable = value; }

private:
    int offered = 0;
    bool clickable = false;
};

NotificationsPopUp& BuildNotificationsPopUp(Node& parent);

}  // namespace corvel
