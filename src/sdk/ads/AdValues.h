#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace corvel::sdk {

enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial };

enum class BannerPosition {
    Top = 0,
    Bottom = 1,
    TopLeft = 2,
    TopRight = 3,
    BottomLeft = 4,
    BottomRight = 5,
    Center = 6
};

/// An adaptive banner is as wide as the screen, and the network chooses its height.
struct AdSize {
    enum class Rule { Fixed, AdaptToPortrait, AdaptToLandscape, AdaptToCurrent };

    Rule rule = Rule::AdaptToCurrent;
    /// Of a fixed size, in 160ths of an inch on a phone.
    int width = 0;
    int height = 0;
};

using KeyValues = std::map<std::string, std::string>;

struct AdRequest {
    KeyValues extras;
    /// For the header bidder's adapter.
    KeyValues mediationExtras;
};

struct AdError {
    int code = 0;
    std::string message;
};
struct AdLoadError : AdError {};
struct AdShowError : AdError {};

/// The revenue of one impression.
struct AdPaidValue {
    std::int64_t micros = 0;
    std::string currencyCode;
    int precision = 0;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

/// What an ad reports. Any of these may be empty, and any may be called on another thread.
struct AdListener {
    std::function<void()> loaded;
    std::function<void(AdLoadError)> failedToLoad;
    std::function<void()> opening;
    std::function<void()> closed;
    std::function<void(AdPaidValue)> paid;

    // Not for banners.
    std::function<void(AdShowError)> failedToShow;
    std::function<void()> impression;
    std::function<void(AdReward)> earnedReward;
};

}  // namespace corvel::sdk
