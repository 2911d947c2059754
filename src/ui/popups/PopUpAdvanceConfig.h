#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/base/Action.h"

namespace corvel {

/// Base of the options with which a feature screen is opened.
struct PopUpAdvanceConfig {
    virtual ~PopUpAdvanceConfig() = default;
};

/// A copy for the screen to keep. None when there are no options, or they are of another kind.
template <class Options>
std::optional<Options> OptionsAs(const PopUpAdvanceConfig* config) {
    const auto* options = dynamic_cast<const Options*>(config);
    return options ? std::optional(*options) : std::nullopt;
}

struct MarketPopUpAdvanceConfig : PopUpAdvanceConfig {
    /// The shop is there at once instead of fading in.
    bool AvoidAnim;

    explicit MarketPopUpAdvanceConfig(bool avoidAnim = false) : AvoidAnim(avoidAnim) {}
};

/// For both announcements.
struct WhatsNewPopUpAdvanceConfig : PopUpAdvanceConfig {
    Action DoOnClose;

    explicit WhatsNewPopUpAdvanceConfig(Action doOnClose = nullptr) : DoOnClose(std::move(doOnClose)) {}
};

struct LevelsMenuPopUpAdvanceConfig : PopUpAdvanceConfig {
    /// Opens and closes through the full-screen fade.
    bool InitializeWithFade;
    /// Above 0, the seconds after which the list closes by itself.
    float TimeToContinue;
    Action DoOnClose;

    LevelsMenuPopUpAdvanceConfig(bool initializeWithFade, float timeToContinue, Action doOnClose)
        : InitializeWithFade(initializeWithFade), TimeToContinue(timeToContinue), DoOnClose(std::move(doOnClose)) {}
};

struct SettingsPopUpAdvanceConfig : PopUpAdvanceConfig {
    std::function<void(bool languageChanged)> DoOnClose;

    explicit SettingsPopUpAdvanceConfig(std::function<void(bool)> doOnClose) : DoOnClose(std::move(doOnClose)) {}
};

}  // namespace corvel
