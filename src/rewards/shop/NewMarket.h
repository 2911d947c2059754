#pragma once

#include <string>
#include <vector>

#include "core/remote_config/models/IAP_RCSettings.h"
#include "engine/scene/Template.h"
#include "platform/DateTime.h"
#include "rewards/shop/NewMarketSlate.h"
#include "ui/popups/AdvancedPopUp.h"

namespace corvel {

class Animator;
class FakeFadePopUp;
class OpacityGroup;
class ScrollView;
struct GEvent_IAPS_SaleIsOver;

/// The shop. It lists the regular offers, or their discounted twins while the player has a sale. The scene's own
/// interface fades out before it comes, and back in after it has gone.
class NewMarket : public AdvancedPopUp {
public:
    /// The rows of one kind. They are hidden and used again, never destroyed.
    struct RowPool {
        Template<NewMarketSlate> original;
        Ref<Node> spawnTo;
        std::vector<Ref<NewMarketSlate>> rows;
    };

    /// Of each half of the opening and of the closing.
    static constexpr float fadeSeconds = 0.5F;

    Ref<FakeFadePopUp> PopUpFakeFade;
    Ref<OpacityGroup> myCG;
    /// Moves the sheet and the veil in step with the fades: "enter", "exit", and the pose "shown".
    Ref<Animator> animator;
    /// The sale's countdown.
    Ref<Node> DTO_GO;
    Ref<Text> DTO_Text;
    Ref<ScrollView> scroll;
    RowPool Pool_Bundles, Pool_Bees, Pool_Coins;
    ImageSerDic RewardsIMG;

    /// Unless 0, leaving without a purchase offers free coins.
    static int NOCOINS_TIENDA();

    void InitializePopUp(const PopUpAdvanceConfig* config) override;
    void ClosePopUp() override;

protected:
    void OnDisable() override { StopListening(); }

private:
    void RegeneratePopUp(bool AvoidAnim);
    void DestroyAllSlates();
    void ListOffers(MarketTypeEnum kind, bool onSale, bool onlyCoins);
    void AddRow(RowPool& pool, const UnProductedIAP& offer);
    void SlateClicked(const UnProductedIAP& offer) const;

    void StopFading();
    Task FadeIn();
    Task FadeOut();

    void ShowCountdown(bool onSale);
    void UpdateDTO(DateTime now);
    void Purchase_Listener(const std::string& productId);
    void SaleIsOver_listener(GEvent_IAPS_SaleIsOver& payload);
    void StopCountdown();
    void StopListening();

    bool ShowFreeCurrencyPopUp = true;
    bool closing = false;
};

NewMarket& BuildMarketPopUp(Node& parent);

}  // namespace corvel
