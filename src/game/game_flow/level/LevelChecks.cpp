/*
 * Runs the checks that stand between the opening of a level and play, one after another.
 * LaunchLevelChecks builds the list, RunCheck gives a check its parameters, and the check's report
 * comes back to LaunchCheckList, which notes the result and moves to the next index. A check that
 * waits for a popup keeps its callback or parameters in a member, and reports from the listener
 * for the closing. The notification gifts work likewise, holding an action until the gift is over.
 */
#include <algorithm>
#include <iterator>

#include "core/events/CommonEvents.h"
#include "core/remote_config/RemoteConfigManager.h"
#include "core/util/Trace.h"
#include "game/currency/CurrencyManager.h"
#include "game/game_flow/level/LevelController.h"
#include "game/game_flow/ports/ChestPort.h"
#include "game/game_flow/ports/DailyGiftPort.h"
#include "game/game_flow/ports/NotificationsPort.h"
#include "game/game_flow/ports/RatePort.h"
#include "game/game_flow/ports/RoulettePort.h"
#include "game/game_flow/ports/SpecialOfferPort.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"
#include "ui/popups/PopUp.h"
#include "ui/widgets/FadeCanvas.h"

namespace corvel {

// Takes the result and index of the check that has just ended. The index -1 matches no item, so it
// records nothing and leads to item 0.
void LevelController::LaunchCheckList(bool b, int id) {
    const auto count = std::ssize(InitializeCheckList);
    if (id >= 0 && id < count) {
        InitializeCheckList[id].Checked = true;
        InitializeCheckList[id].Happened = b;
    }

    const int next = id + 1;
    // Past the end play starts directly, with parameters whose Callback is empty, so this start is
    // not tied to the list.
    if (next < 0 || next >= count) return GameStart(ParametersOf(next));
    const GCCheckListItem& item = InitializeCheckList[next];
    if (!item.PassCheckOthers(InitializeCheckList)) {
        // Passing false for the skipped item marks it as checked but not happened, so it does not
        // hold back the checks that avoid it, and the list moves on.
        LaunchCheckList(false, next);
    } else if (item.Delay > 0) {
        Start(waitFor(item.Delay, [this, next] { RunCheck(next); }));
    } else {
        RunCheck(next);
    }
}

void LevelController::LaunchLevelChecks(std::vector<GCCheckListItem> modeChecks, GCCheckListDelegate tutorials) {
    if (const auto session = currentSession()) {
        session->hasChest = false;
        session->chestNotificationActive = false;
    }
    // The order matters: an item can only avoid checks that have already reported, so StarterKit
    // has to come before DailyGift.
    InitializeCheckList = {
        {"StarterKit", Bind(this, &LevelController::CheckStarterKit)},
        {"DailyGift", Bind(this, &LevelController::CheckDailyGift), 0, {"StarterKit"}},
        {"Anim", Bind(this, &LevelController::EnterAnimation)},
        {"Rate", Bind(this, &LevelController::CheckRatePopup)},
    };
    // The mode's checks land between the common four and the closing three. With two of them they
    // take indices 4 and 5, and Game ends up at 8.
    std::ranges::move(modeChecks, std::back_inserter(InitializeCheckList));
    InitializeCheckList.emplace_back("Tutorial", std::move(tutorials));
    InitializeCheckList.emplace_back("Notifications", Bind(this, &LevelController::CheckNotifications));
    InitializeCheckList.emplace_back("Game", Bind(this, &LevelController::GameStart));
    LaunchCheckList(false, -1);
}

GCCheckParameters LevelController::ParametersOf(int id) {
    const auto session = currentSession();
    return {.LevelID = session ? session->Parameters().ID : 0,
            .ID = id,
            .CheckList = &InitializeCheckList,
            .IsGameSceneStarted = session && session->IsGameEnterAnimationFinished};
}

void LevelController::RunCheck(int id) {
    // These parameters last only for the call, so a check that reports later has to keep a copy,
    // in a member or in its lambda.
    GCCheckParameters parameters = ParametersOf(id);
    parameters.Callback = Bind(this, &LevelController::LaunchCheckList);
    Call(InitializeCheckList.at(id).Checker, parameters);
}

void LevelController::CheckStarterKit(const GCCheckParameters& p) {
    const auto progression = RemoteConfigManager::ProgressionSettings();
    bool& given = Profile::instance()->Progression().Starter_Kit_Gotten;
    if (given || !progression || p.LevelID < progression->PROGLVL_STARTER_KIT_LEVEL) return p.Report(false);

    // Marked before the chest opens and not when it closes, so leaving the level with the chest
    // open does not bring the kit again.
    given = true;
    AfterStarterKitCheck = p.Callback;
    AfterStarterKitCheck_ID = p.ID;
    GEvent_ChestPopUp_Closed::RegisterListener(this, &LevelController::OnStarterKitClosed);
    ChestPort::Current().SetChest_Normal(RewardData::Deserialize_Rewards(progression->PROGLVL_STARTER_KIT_REWARD),
                                         {.Title_Key = "<STARTERKIT>", .handleAndroidBack = true});
}

void LevelController::OnStarterKitClosed(GEvent_ChestPopUp_Closed& /*event*/) {
    // The event tells of any chest's closing, so the listener goes first; otherwise a later chest,
    // such as a notification's gift, would report for the starter kit again.
    GEvent_ChestPopUp_Closed::UnregisterListener(this, &LevelController::OnStarterKitClosed);
    Call(std::exchange(AfterStarterKitCheck, nullptr), true, AfterStarterKitCheck_ID);
}

void LevelController::OnCalendarClosed(GEvent_CalendarPopUp_Closed& /*event*/) {
    GEvent_CalendarPopUp_Closed::UnregisterListener(this, &LevelController::OnCalendarClosed);
    Call(AfterCalendarPremium, true, AfterCalendarPremium_ID);
}

void LevelController::CheckDailyGift(const GCCheckParameters& p) {
    const auto progression = RemoteConfigManager::ProgressionSettings();
    // Strictly later than the kit's level: with the kit at 5, the gift can come from 6 on. Without
    // settings it does not come at all.
    const bool pastStarterKit = progression && p.LevelID > progression->PROGLVL_STARTER_KIT_LEVEL;
    if (!pastStarterKit || !DailyGiftPort::Current().isGiftReady()) return p.Report(false);

    // The closing event brings no arguments, so AfterDailyGiftPopUp reports through this copy.
    afterDailyGiftPopUp_Parameters = p;
    PopUp::ShowAdvancedPopUp(PopUp::DAILYGIFT_ADV_POPUP);
    DailyGiftPort::OnClosePopUp.AddUnique(this, &LevelController::AfterDailyGiftPopUp);
}

void LevelController::AfterDailyGiftPopUp() {
    DailyGiftPort::OnClosePopUp.Remove(this, &LevelController::AfterDailyGiftPopUp);
    // The member is emptied before the report runs, because the report may go straight on into the
    // next checks.
    std::exchange(afterDailyGiftPopUp_Parameters, {}).Report(true);
}

void LevelController::EnterAnimation(const GCCheckParameters& p) {
    if (!fCanvas) {
        Trace::LogError("fCanvas en el Start de GameContoller es null");
        return p.Report(false);
    }
    if (title) title->SetActive(true);
    // The report waits for the end of the fade, so the checks that follow start over a board that
    // has come in.
    fCanvas->WaitAndFadeTo(0, 1, 0.5F, 0.5F, [p] { p.Report(true); });
}

void LevelController::CheckRatePopup(const GCCheckParameters& p) {
    // Reports false whether or not the popup was shown, so Rate does not hold back a check that
    // avoids it.
    RatePort::Current().CheckRatePopup(true, [p] { p.Report(false); });
}

void LevelController::CheckSpecialOfferPopup(const GCCheckParameters& p) {
    const auto wallet = CurrencyManager::i();
    // A missing wallet counts as no coins.
    const int coins = wallet ? wallet->GetCurrency(CurrencyManager::MONEY) : 0;
    SpecialOfferPort::Current().ShowSpecialOffer(p.LevelID, coins, false, [p](bool shown) { p.Report(shown); });
}

void LevelController::CheckNotifications(const GCCheckParameters& p) {
    notCheckParams = p;
    NotificationsPort::Current().FireNotificationStart(
        Bind(this, &LevelController::NotificationsActionFinished_Listener));
}

void LevelController::NotificationsActionFinished_Listener() {
    std::exchange(notCheckParams, {}).Report(false);
}

// Whatever the gift, the sender's action has to run once it is over, and at once when there is
// none. The gifts that wait keep their own copy, since the reference is into the event.
void LevelController::NotificationClickedListener(GEVent_Not_NotificationClicked& data) {
    const Action& finished = data.NotificationActionFinished;
    switch (data.specialBehaviour) {
        case NotificationClickBehaviour::Coins: return GiveNotificationCoins(finished);
        case NotificationClickBehaviour::Roulette: return GiveNotificationSpin(finished);
        case NotificationClickBehaviour::Hint: return GiveNotificationHints(finished);
        default: return Call(finished);
    }
}

void LevelController::GiveNotificationCoins(Action finished) {
    const auto settings = RemoteConfigManager::NotificationsSettings();
    // Without settings the gift is 0 coins, but the chest is still requested, and its closing runs
    // the action.
    const int coins = settings ? settings->NOTIFICATION_COINS_REWARD : 0;
    AfterNotificatiónAction = std::move(finished);
    GEvent_ChestPopUp_Closed::RegisterListener(this, &LevelController::Notification_Coins_Collected_Listener);
    ChestPort::Current().SetChest_Normal({RewardData::GetCoinsRewards(coins, coins)},
                                         {.Title_Key = "<GIFT>", .instant = true});
}

void LevelController::Notification_Coins_Collected_Listener(GEvent_ChestPopUp_Closed& /*event*/) {
    GEvent_ChestPopUp_Closed::UnregisterListener(this, &LevelController::Notification_Coins_Collected_Listener);
    CallOnce(AfterNotificatiónAction);
}

void LevelController::GiveNotificationSpin(Action finished) {
    // The board fades out for the wheel and back in afterwards, and the action runs only after
    // that second fade.
    FadeBoard(1, 0, nullptr);
    RoulettePort::Current().OpenFromNotification(
        Bind(this, [this, finished = std::move(finished)] { FadeBoard(0, 1, finished); }));
}

void LevelController::GiveNotificationHints(const Action& finished) {
    const auto session = currentSession();
    const int openWords = session ? session->WordsRemaining() : 0;
    if (openWords <= 0) return Call(finished);
    // The words are counted before the second's wait. Three open words allow up to three hints,
    // and the end of the game is tested before each, since a hint or the player may finish the
    // level first.
    Start(waitFor(1, [session, openWords, finished] {
        for (int hint = 0; hint < openWords && !session->IsGameEnded(); ++hint) session->GiveHint("Hint");
        Call(finished);
    }));
}

void LevelController::FadeBoard(float from, float to, Action after) {
    // With no canvas there is no fade to wait for, so the continuation runs at once and the
    // caller's chain goes on.
    if (!fCanvas) return Call(after);
    fCanvas->FadeTo(from, to, 0.25F, std::move(after));
}

}  // namespace corvel
