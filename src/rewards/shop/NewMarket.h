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
    /// For each kind of row, its template and the shelf on which it stands. An empty shelf is hidden.
    Template<NewMarketSlate> Original_Bundle, Original_Bees, Original_Coins;
    Ref<Node> RT_ToSpawn_Bundle, RT_ToSpawn_Bees, RT_ToSpawn_Coins;
    ImageSerDic RewardsIMG;

    /// Unless 0, leaving without a purchase offers free coins.
    static int NOCOINS_TIENDA();

    void InitializePopUp(const PopUpAdvanceConfig* config) override;
    void ClosePopUp() override;
    /// Lists the offers anew.
    void RegeneratePopUp(bool AvoidAnim);

protected:
    void OnDisable() override { StopListening(); }

private:
    /// Rows are hidden and used again, never destroyed.
    using RowPool = std::vector<Ref<NewMarketSlate>>;

    NewMarketSlate& GiveMeBundle_Slate();
    NewMarketSlate& GiveMeBees_Slate();
    NewMarketSlate& GiveMeCoins_Slate();
    static void DestroySlate(NewMarketSlate& row);
    void DestroyAllSlates();
    void ListOffers(MarketTypeEnum kind, bool onSale, bool onlyCoins);
    void AddRow(NewMarketSlate& row, const UnProductedIAP& offer);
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

    RowPool Pool_Bundles, Pool_Bees, Pool_Coins;
    bool ShowFreeCurrencyPopUp = true;
    bool closing = false;
};

NewMarket& BuildMarketPopUp(Node& parent);

}  // namespace corvel
