/*
 * Runs the shop from opening to closing. InitializePopUp checks the store connection, subscribes
 * to purchases and calls RegeneratePopUp, which refills the pooled rows from IAPIds and starts the
 * fades and the countdown. A click on a row goes through SlateClicked to the store; a completed
 * purchase or the end of the sale comes back as an event and rebuilds the list. ClosePopUp cuts
 * those events off first, then FadeOut hides the screen.
 */
#include "rewards/shop/NewMarket.h"

#include "core/remote_config/RemoteConfigManager.h"
#include "core/time_system/TimeSystem.h"
#include "core/util/Extensions.h"
#include "core/util/Trace.h"
#include "engine/animation/Animator.h"
#include "engine/text/Text.h"
#include "engine/widgets/ScrollView.h"
#include "game/profile/Profile.h"
#include "play/ViewPool.h"
#include "play/hints/UIHint.h"
#include "rewards/chest/CurrencyAdsPopUp.h"
#include "rewards/shop/IAPIds.h"
#include "rewards/shop/StoreConnection.h"
#include "services/ads/AdManager_Template.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/Social_Controller.h"
#include "ui/FlowEvents.h"
#include "ui/popups/PopUp.h"
#include "ui/widgets/FadeCanvas.h"
#include "ui/widgets/FakeFadePopUp.h"

namespace corvel {
namespace {

/// Nothing waits for this fade, since the scene may be gone before it ends.
void FadeScene(float from, float to) {
    if (const auto scene = FadeCanvas::i()) scene->FadeTo(from, to, NewMarket::fadeSeconds, nullptr, true);
}

void ReleasePlayer() {
    GEvent_ActivePlayerBlocker{.active = false}.FireEvent();
}

}  // namespace

int NewMarket::NOCOINS_TIENDA() {
    return RemoteConfigManager::IAPSettings()->NOCOINS_STORE;
}

void NewMarket::InitializePopUp(const PopUpAdvanceConfig* config) {
    // This way out comes before anything is subscribed or faded. FadeOut never runs here, so the
    // player has to be released at this point.
    if (!StoreConnection::IsReady()) {
        StoreConnection::ShowNotReady();
        ReleasePlayer();
        return Hide();
    }
    // The last closing left this true, and while it is true both clicks and ClosePopUp are
    // ignored.
    closing = false;
    Analytics::FireAnalyticOpenShop();
    AdManager_Template::Banner_Hide();
    StoreConnection::OnPurchaseCompleted.AddUnique(this, &NewMarket::Purchase_Listener);
    const auto options = OptionsAs<MarketPopUpAdvanceConfig>(config);
    RegeneratePopUp(options && options->AvoidAnim);
    scroll->SetVerticalNormalizedPosition(1);
}

void NewMarket::ClosePopUp() {
    // A second call during the exit would start FadeOut again and could offer the free coins
    // twice.
    if (std::exchange(closing, true)) return;
    // A rebuild would bring the screen back.
    StopListening();
    UIHint::ForceUpdateAllInstance();
    if (NOCOINS_TIENDA() == 0) ShowFreeCurrencyPopUp = false;
    if (ShowFreeCurrencyPopUp) {
        CurrencyAdsPopUp::TYPE = CurrencyAdsPopUp::MARKET;
        PopUp::ShowAdvancedPopUp(PopUp::CURRENCYADS_ADV_POPUP);
    }
    // A FadeIn that is still waiting would otherwise set the opacity back to 1 in the middle of
    // the exit.
    StopFading();
    Start(FadeOut());
}

void NewMarket::RegeneratePopUp(bool AvoidAnim) {
    DestroyAllSlates();
    const auto profile = Profile::instance();
    // Read once, so that the rows and the countdown of one rebuild agree even if the sale ends
    // meanwhile.
    const bool onSale = profile->Sale().isOnSale();
    if (!profile->OnlyCorvelGame()) ListOffers(MarketTypeEnum::Bundle, onSale, false);
    ListOffers(MarketTypeEnum::Single, onSale, profile->OnlyCorvelGame());
    ShowFreeCurrencyPopUp = true;

    StopFading();
    animator->Play("enter");
    if (AvoidAnim) {
        animator->Play("shown");
        // The state in which FadeIn would end, set at once.
        PopUpFakeFade->SetAlpha(1);
        myCG->alpha = 1;
    } else {
        Start(FadeIn());
    }
    ShowCountdown(onSale);
}

// DestroyAllSlates hides the shelves, and asking for a row shows its shelf again. A shelf that
// gets no row therefore stays hidden. The same holds for the other two kinds.
NewMarketSlate& NewMarket::GiveMeBundle_Slate() {
    RT_ToSpawn_Bundle->SetActive(true);
    return TakeFromPool(Pool_Bundles, Original_Bundle, *RT_ToSpawn_Bundle);
}

NewMarketSlate& NewMarket::GiveMeBees_Slate() {
    RT_ToSpawn_Bees->SetActive(true);
    return TakeFromPool(Pool_Bees, Original_Bees, *RT_ToSpawn_Bees);
}

NewMarketSlate& NewMarket::GiveMeCoins_Slate() {
    RT_ToSpawn_Coins->SetActive(true);
    return TakeFromPool(Pool_Coins, Original_Coins, *RT_ToSpawn_Coins);
}

void NewMarket::DestroySlate(NewMarketSlate& row) {
    row.GetNode().SetActive(false);
}

void NewMarket::DestroyAllSlates() {
    for (const RowPool* pool : {&Pool_Bundles, &Pool_Bees, &Pool_Coins}) {
        for (const auto& row : *pool) DestroySlate(*row);
    }
    for (const auto& shelf : {RT_ToSpawn_Bundle, RT_ToSpawn_Bees, RT_ToSpawn_Coins}) shelf->SetActive(false);
}

// Adds the offers of one kind whose own sale state equals onSale. Bundles share one shelf; a
// single offer is sorted by its first reward, coins to one shelf and anything else to the bees'
// shelf, or nowhere if onlyCoins is set.
void NewMarket::ListOffers(MarketTypeEnum kind, bool onSale, bool onlyCoins) {
    for (const UnProductedIAP& offer : IAPIds::IAPs()) {
        if (offer.market_type != kind || offer.Sale.isOnSale() != onSale || !offer.hasProduct) continue;
        if (offer.Rewards().empty()) {
            Trace::LogError("NewMarket: the offer " + offer.id + " has no rewards");
        } else if (kind == MarketTypeEnum::Bundle) {
            AddRow(GiveMeBundle_Slate(), offer);
        } else if (offer.Rewards().front().Currency_Key == RewardData::COINS_CURR_KEY) {
            AddRow(GiveMeCoins_Slate(), offer);
        } else if (!onlyCoins) {
            AddRow(GiveMeBees_Slate(), offer);
        }
    }
}

void NewMarket::AddRow(NewMarketSlate& row, const UnProductedIAP& offer) {
    row.Initialize(Bind(this, &NewMarket::SlateClicked), offer, RewardsIMG);
    // A row from the pool still stands where its last use left it. Moving each one as it is filled
    // makes the order depend on these calls instead.
    row.GetNode().MoveToFront();
    Social_Controller::LogViewContentEvent(offer.id, offer.Iso_Currency(), offer.Price().ToDouble());
}

void NewMarket::SlateClicked(const UnProductedIAP& offer) const {
    // The rows stay on the screen while the exit plays, so a late tap must not start a purchase.
    if (!closing) StoreConnection::Purchase(offer.id);
}

void NewMarket::StopFading() {
    // The veil runs its fade as a task of its own, which stopping the tasks of this component does
    // not reach.
    StopAllTasks();
    PopUpFakeFade->StopAllTasks();
}

// The scene fades during the first half second with the shop unseen; the shop appears at 0.5 s and
// the veil is done at 1 s.
Task NewMarket::FadeIn() {
    myCG->alpha = 0;
    PopUpFakeFade->SetAlpha(0);
    FadeScene(1, 0);
    co_await Seconds(fadeSeconds);
    PopUpFakeFade->FadeTo(0, 1, fadeSeconds, false);
    myCG->alpha = 1;
}

// The shop leaves in the first half second and the scene returns in the second, so Hide comes
// after 1 s, the length of the "exit" clip.
Task NewMarket::FadeOut() {
    animator->Play("exit");
    PopUpFakeFade->FadeTo(1, 0, fadeSeconds, false);
    co_await Seconds(fadeSeconds);
    myCG->alpha = 0;
    FadeScene(0, 1);
    co_await Seconds(fadeSeconds);
    // The offer of free coins shows the banner when it closes.
    if (!ShowFreeCurrencyPopUp) AdManager_Template::Banner_Show();
    ReleasePlayer();
    Hide();
}

void NewMarket::ShowCountdown(bool onSale) {
    // A rebuild during a sale comes here again, and without this the listeners would be added
    // twice.
    StopCountdown();
    DTO_GO->SetActive(onSale);
    if (!onSale) return;
    TimeSystem::OnTimerUpdate.Add(this, &NewMarket::UpdateDTO);
    GEvent_IAPS_SaleIsOver::RegisterListener(this, &NewMarket::SaleIsOver_listener);
    // Fills in the text now, not at the next tick of the timer.
    UpdateDTO(DateTime::Now());
}

void NewMarket::UpdateDTO(DateTime now) {
    const TimeSpan left = Profile::instance()->Sale().SaleExpiryDate() - now;
    // Past the expiry date the difference is negative, so it is held at zero until the rebuild.
    DTO_Text->SetText(Extensions::ToString_DaysToSeconds_digitalFormat(std::max(left, TimeSpan())));
}

void NewMarket::Purchase_Listener(const std::string& /*productId*/) {
    RegeneratePopUp(true);
    // Must follow the rebuild, which sets the flag to true. A player who has bought is then not
    // offered free coins on leaving.
    ShowFreeCurrencyPopUp = false;
}

void NewMarket::SaleIsOver_listener(GEvent_IAPS_SaleIsOver& /*payload*/) {
    RegeneratePopUp(true);
}

// Also called when nothing is registered, as on the first opening, or a second time when OnDisable
// follows ClosePopUp.
void NewMarket::StopCountdown() {
    TimeSystem::OnTimerUpdate.Remove(this, &NewMarket::UpdateDTO);
    GEvent_IAPS_SaleIsOver::UnregisterListener(this, &NewMarket::SaleIsOver_listener);
}

void NewMarket::StopListening() {
    StopCountdown();
    StoreConnection::OnPurchaseCompleted.Remove(this, &NewMarket::Purchase_Listener);
}

}  // namespace corvel
