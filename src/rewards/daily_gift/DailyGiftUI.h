#pragma once

#include "engine/scene/Node.h"
#include "platform/DateTime.h"
#include "ui/kit/Buttons.h"

namespace corvel {

/// The menu's gift button: it calls for attention while a gift is ready, and otherwise counts down to the next.
class DailyGiftUI : public Component {
public:
    bool Auto_CheckWithTime_System = true;
    bool OpenPopUp = true;

    Ref<Node> GiftReadyButton;
    Ref<Node> GiftReadyText;
    Ref<Node> GiftNotReadyText;
    Ref<Text> TimerText;

    void UpdateTimer(DateTime time);
    void Check();
    void GetGift() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Makes a tile of the menu the gift button.
DailyGiftUI& AddDailyGiftUI(const kit::PictureButton& tile);

}  // namespace corvel
