#pragma once

#include <string>

#include "ui/popups/AdvancedPopUp.h"

namespace corvel {

class RewardPanel;
class Template_Animation_UIPanel;
class Text;

/// Offers coins for a video, and pays them through the chest.
class CurrencyAdsPopUp : public AdvancedPopUp {
public:
    static constexpr const char* MARKET = "NoCoinPopup_Tienda";
    static constexpr const char* HINT = "GamePlay";

    /// Who opens it, one of the two above. The opener sets it first.
    static inline std::string TYPE;
    /// Runs once, when it next closes.
    static inline Action DoOnClose;

    Ref<Template_Animation_UIPanel> AnimPanel;
    Ref<Text> TitleText;
    Ref<RewardPanel> rewardPanel;
    std::string Sound_PopUp_Open_Key = "PopUp_open";
    std::string Sound_PopUp_Close_Key = "PopUp_close";
    std::string VIDEO_STORE_OFFER_TITLE = "<VIDEO_STORE_TITLE_OFFER>";
    std::string VIDEO_NOCOINS_OFFER_TITLE = "<VIDEO_STORE_TITLE_NOCOINS>";

    /// What a video is worth, here and on the coin button.
    static int CURRENCY_ADS_AMOUNT();
    /// Pays that through the chest.
    static void PayForVideo();
    static void FireAnalytics();

    void InitializePopUp(const PopUpAdvanceConfig* config) override;
    void ClosePopUp() override;

private:
    void after_RewardedPanel(int amount, bool wasRewarded);
    void FinishClosing();

    bool closing = false;
};

CurrencyAdsPopUp& BuildCurrencyAdsPopUp(Node& parent);

}  // namespace corvel
