/*
 * Takes the level list from Open by way of AwaitingAd and FadingOut to Closed, and fills its pages
 * with rows. The rank decides the first page and the state of the rows; the puzzle tables give
 * their level counts. ClosePopUp may wait for an interstitial, Close fades the scene if asked, and
 * FinishClosing calls the opener's callback and hides the popup. These three check the phase
 * first, so a late timer or a repeated ad event does nothing.
 */
#include "progression/level_list/LevelsMenuPopup.h"

#include <algorithm>

#include "core/time_system/TimeSystem.h"
#include "engine/animation/Animator.h"
#include "engine/device/Device.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/ports/AdsPort.h"
#include "game/profile/Profile.h"
#include "game/puzzle_tables/DBReader.h"
#include "progression/level_list/LevelsMenuSlates.h"
#include "services/ads/AdEvents.h"
#include "services/ads/AdManager.h"
#include "ui/input/TButton.h"
#include "ui/popups/PopUp.h"
#include "ui/widgets/FadeCanvas.h"

namespace corvel {
namespace {

constexpr float fadeSeconds = 0.5F;

int Rank() {
    const auto profile = Profile::instance();
    return profile ? profile->CurrentRank() : 1;
}

// Tiles past the end of the tables have no list of levels to count, so they take the profile's
// end-game size. They turn up because a page is filled to six rows even beyond the last tile.
int LevelsIn(int tile) {
    if (tile <= NO_DBREADER::GetMaxTile()) return static_cast<int>(NO_DBREADER::GetLevelsAtTile(tile).size());
    return Profile::EndGameTileSize();
}

LevelsMenuSlateState StateOf(int tile) {
    if (tile == Rank()) return LevelsMenuSlateState::CURRENT;
    return tile < Rank() ? LevelsMenuSlateState::COMPLETED : LevelsMenuSlateState::LOCKED;
}

bool CheckAdScene(const char* scene) {
    return AdsPort::Current().SetIntCheckScene(scene, true, false);
}

/// Fades the interface of the scene behind. The wait is not the fade's own, which would end with its scene.
void FadeScene(float from, float to, Action after) {
    const auto fade = FadeCanvas::i();
    if (!fade) return Call(after);
    fade->FadeTo(from, to, fadeSeconds);
    TimeSystem::i()->WaitFor(fadeSeconds, std::move(after));
}

void StartNextLevel() {
    const auto flow = GameFlow_Template::i();
    if (!flow) return;
    // The flow makes no move while it is loading a scene.
    flow->After(Until([] { return !FlowPort::Current().InLoadingScreen(); }),
                [flow] { flow->GoToGame(flow->Profile->GetNextLevel_ID(false)); });
}

}  // namespace

void LevelsMenuPopup::OnCreate() {
    nextButton->OnClickDown.Add(this, &LevelsMenuPopup::NextPage);
    previousButton->OnClickDown.Add(this, &LevelsMenuPopup::PreviousPage);
}

void LevelsMenuPopup::InitializePopUp(const PopUpAdvanceConfig* config) {
    phase = Phase::Open;
    SetInSight(false);
    // The callback is static, so it is shared by the current rows of any list, and is pointed at
    // this popup before the rows are made. A press on the current row closes the list.
    LevelsMenuSlateCurrent::OnSlateClicked = Bind(this, &LevelsMenuPopup::ClosePopUp);
    CheckAdScene(AdManager::INTS_CHECKS_LEVELS);
    if (auto options = OptionsAs<LevelsMenuPopUpAdvanceConfig>(config)) advanceConfig = *std::move(options);
    ShowPageOfRank();

    if (advanceConfig.InitializeWithFade) {
        // The list can be closed during the half second of the fade, so the phase is read again
        // before it comes into sight.
        FadeScene(1, 0, Bind(this, [this] { SetInSight(phase == Phase::Open); }));
    } else {
        SetInSight(true);
    }

    autoClose.Stop();
    if (advanceConfig.TimeToContinue > 0) {
        // The time runs from here and not from the end of the fade: 3 seconds with a fade leave
        // about 2.5 in sight.
        autoClose = TimeSystem::i()->WaitFor(advanceConfig.TimeToContinue, Bind(this, &LevelsMenuPopup::ClosePopUp));
    }
}

void LevelsMenuPopup::SetInSight(bool inSight) {
    opacity->alpha = inSight ? 1 : 0;
    closeButton->SetInteractable(inSight);
    blocker->SetActive(!inSight);
    if (inSight) animator->Play("enter");
}

// Pages.

void LevelsMenuPopup::ShowPageOfRank() {
    // Ranks 1 to 6 give page 0 and rank 7 gives page 1; without taking 1 off, rank 6 would open
    // the page after its own.
    currentPage = (Rank() - 1) / ELEMENTS_PER_PAGE;
    maxTile = std::max(Rank(), NO_DBREADER::GetMaxTile());
    InitializeSlates();
}

void LevelsMenuPopup::NextPage() {
    if (currentPage < maxTile) ++currentPage;
    InitializeSlates();
}

void LevelsMenuPopup::PreviousPage() {
    currentPage = std::max(currentPage - 1, 0);
    InitializeSlates();
}

void LevelsMenuPopup::InitializeSlates() {
    for (const auto& row : std::exchange(levelSlatesUI, {})) {
        row->GetNode().SetActive(false);
        row->GetNode().Destroy();
    }
    for (int place = 1; place <= ELEMENTS_PER_PAGE; ++place) {
        // Pages count from 0 and tiles from 1, so page 2 holds tiles 13 to 18.
        const int tile = currentPage * ELEMENTS_PER_PAGE + place;
        LevelsMenuSlateUI* row = levelsMenuSlateFactory->Create(StateOf(tile));
        if (!row) continue;
        row->Initialize(tile, LevelsIn(tile));
        levelSlatesUI.emplace_back(row);
    }
    UpdateButtons();
}

void LevelsMenuPopup::UpdateButtons() const {
    nextButton->GetNode().SetActive(currentPage != maxTile / ELEMENTS_PER_PAGE);
    previousButton->GetNode().SetActive(currentPage != 0);
}

// Closing.

void LevelsMenuPopup::ClosePopUp() {
    if (phase != Phase::Open) return;
    phase = Phase::AwaitingAd;
    SetInSight(false);
    autoClose.Stop();

    // Subscribed before the ad is asked for, so that a failure reported during the request itself
    // is heard. Should that already have led to Close, the call below finds another phase and
    // returns.
    AdEvents::OnInterstitialClosed.Add(this, [this](auto&) { Close(); });
    AdEvents::OnInterstitialFailedToShow.Add(this, [this](auto&, auto&) { Close(); });
    if (!Device::IsOnline() || !CheckAdScene(AdManager::INTS_CHECKS_GAMEPLAY)) Close();
}

void LevelsMenuPopup::Close() {
    AdEvents::OnInterstitialClosed.RemoveAll(this);
    AdEvents::OnInterstitialFailedToShow.RemoveAll(this);
    if (phase != Phase::AwaitingAd) return;
    phase = Phase::FadingOut;
    if (advanceConfig.InitializeWithFade) return FadeScene(0, 1, Bind(this, &LevelsMenuPopup::FinishClosing));
    CheckAdScene(AdManager::INTS_CHECKS_GAMEPLAY);
    FinishClosing();
}

void LevelsMenuPopup::FinishClosing() {
    if (phase != Phase::FadingOut) return;
    phase = Phase::Closed;
    Call(advanceConfig.DoOnClose);
    Hide();
}

// The settings and the shop.

void LevelsMenuPopup::ShowSettings() {
    const SettingsPopUpAdvanceConfig options(Bind(this, &LevelsMenuPopup::OnCloseSettingsPanel));
    PopUp::ShowAdvancedPopUp(PopUp::SETTINGS_ADV_POPUP, options);
}

void LevelsMenuPopup::OnCloseSettingsPanel(bool languageChanged) {
    if (!languageChanged) return;
    // The new callback replaces the opener's own, and leaving out the fade lets Close go straight
    // on to it. A list that is still open restarts when it closes; one that is fading out reads
    // the new callback in FinishClosing.
    restartDue = true;
    advanceConfig.InitializeWithFade = false;
    advanceConfig.DoOnClose = Bind(this, &LevelsMenuPopup::RestartIfDue);
    ShowPageOfRank();
    // The list may have closed by itself under the settings.
    if (phase == Phase::Closed) RestartIfDue();
}

void LevelsMenuPopup::ShowMarket() {
    PopUp::ShowAdvancedPopUp(PopUp::MARKET_ADV_POPUP, MarketPopUpAdvanceConfig(true));
    // It is the shop that fades the level in again, and one that is not ready has closed already.
    if (!PopUp::IsAdvancedPopUpActive(PopUp::MARKET_ADV_POPUP)) return;
    Hide();
    RestartIfDue();
}

void LevelsMenuPopup::RestartIfDue() {
    // The flag is cleared as it is read, so the several paths that lead here start the next level
    // once per change of language.
    if (!std::exchange(restartDue, false)) return;
    autoClose.Stop();
    StartNextLevel();
}

}  // namespace corvel
