#pragma once

#include "engine/scene/Node.h"
#include "platform/TimeSpan.h"

namespace corvel {

class Text;

/// A small widget that shows whether a gift is ready, and claims it without the popup. No screen has one.
class Test_DailyGiftWG : public Component {
public:
    Ref<Node> ActiveGO;
    Ref<Node> DisabledGO;
    Ref<Text> ClockText;

    void GetGift();

protected:
    void OnFirstFrame() override;

private:
    Task Tick();
    void Refresh();
    void ShowReady(bool ready);
    /// Returns the time that is left.
    TimeSpan RefreshClock();
};

}  // namespace corvel
