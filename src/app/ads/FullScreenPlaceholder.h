#pragma once

#include "engine/scene/Component.h"
#include "sdk/ads/AdPresenter.h"

namespace corvel {

class Graphic;
class LocalizationText;

/// An ad over the whole game, which gets no input meanwhile. The back key closes it, but not during a countdown: a
/// reward is given up only by pressing the button that says so.
class FullScreenPlaceholder : public Component {
public:
    sdk::AdPresenter::Closed closed;
    Ref<Node> closeButton;

    /// The rest is only for an ad with a countdown.
    float countdownSeconds = 0;
    Ref<Node> skipButton;
    Ref<Graphic> progress;
    Ref<LocalizationText> status;

    void Close();

protected:
    void OnCreate() override;

private:
    Task CountDown();

    bool watched = false;
};

/// A countdown of 0 makes a plain interstitial.
FullScreenPlaceholder& BuildFullScreenPlaceholder(Node& parent, float countdownSeconds);

}  // namespace corvel
