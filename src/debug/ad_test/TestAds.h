#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"
#include "services/ads/Ad_Video.h"

namespace corvel {

class Text;

/// Lets a tester work the default ad units by hand, and lists what the ad manager reports of them.
class TestAds : public Component {
public:
    /// The colours of the statuses.
    static constexpr Color red = Color::Hex(0xFF5252);
    static constexpr Color yellow = Color::Hex(0xFFEB04);
    static constexpr Color green = Color::Hex(0x3DF06B);
    static constexpr Color magenta = Color::Hex(0xFF5CFF);

    /// Oldest first.
    std::vector<std::string> lines;
    Ref<Text> console;
    Ref<Text> BannerStatus, InterstitialStatus, RewardedStatus;
    Ref<Text> ShowHideBannerText;
    Ref<Node> Banner_Show_Button, Banner_LoadAd_Button;
    Ref<Node> Interstitial_Show_Button, Interstitial_LoadAd_Button, Interstitial_LoadShowAd_Button;
    Ref<Node> Rewarded_Show_Button, Rewarded_LoadAd_Button, Rewarded_LoadShowAd_Button;
    Ref<Node> Rewarded_LoadingVisuals;

    void Banner_LoadAd();
    /// Hides it if it is shown.
    void Banner_Show();
    void Interstitial_LoadAd() { LoadInterstitial(false); }
    void Interstitial_LoadShow() { LoadInterstitial(true); }
    void Interstitial_Show();
    void Rewarded_LoadAd() { LoadRewarded(false); }
    void Rewarded_LoadShow() { LoadRewarded(true); }
    void Rewarded_Show();
    void GoToMenu();

    /// Now, or two frames later.
    void RefresAllStatus(bool nextFrame);

protected:
    void OnFirstFrame() override;
    void OnDisable() override { listeners.reset(); }

private:
    void LoadInterstitial(bool thenShow);
    void LoadRewarded(bool thenShow);
    void AddAnswer(LoadAdResponse answer, const std::string& kind);
    void AddLine(const std::string& line);
    void DrawConsole();

    // TestAdsStatus.cpp.
    void Listen();
    Task RefreshEverySecond();
    void RefreshBanner();
    void RefreshInterstitial();
    void RefreshRewarded();

    /// Owns the handlers of the ad manager's events.
    std::optional<Object> listeners;
};

void BuildAdTestScene(Node& scene);

}  // namespace corvel
