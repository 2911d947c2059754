/*
 * Runs a full-screen ad from its countdown to its closing and tells the caller whether it was
 * watched to the end. The flag watched links the parts: the countdown sets it, the back key obeys
 * it and Close reports it.
 */
#include "app/ads/FullScreenPlaceholder.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/localization/Localization.h"
#include "core/localization/LocalizationText.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "platform/Rounding.h"

namespace corvel {

void FullScreenPlaceholder::Close() {
    GetNode().Destroy();
    CallOnce(closed, watched);
}

void FullScreenPlaceholder::OnCreate() {
    Input::Seize(*this, [this](Key key) {
        if (key == Key::Back && watched) Close();
    });
    // Without a countdown the ad counts as watched at once, so the back key works from the start.
    watched = countdownSeconds <= 0;
    if (!watched) Start(CountDown());
}

Task FullScreenPlaceholder::CountDown() {
    int shownSeconds = 0;
    // The step is capped, so that time spent in the background does not count as watching.
    float left = countdownSeconds;
    while (left > 0) {
        progress->SetFillAmount(1 - left / countdownSeconds);
        // Rounding up shows 5 from 5.0 down to just above 4.0, and the text is translated again
        // only when that number changes.
        if (const int seconds = CeilToInt(left); std::exchange(shownSeconds, seconds) != seconds) {
            status->Translate(Localization::SelectedLanguage(), {std::to_string(seconds)});
        }
        co_await NextFrame();
        left -= std::min(Time::RealDelta(), Time::maxStep);
    }

    watched = true;
    progress->SetFillAmount(1);
    status->Translate("<AD_REWARD_EARNED>");
    skipButton->SetActive(false);
    closeButton->SetActive(true);
}

}  // namespace corvel
