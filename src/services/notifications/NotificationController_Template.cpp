/*
 * Keeps a plan of local notifications while the player is away and withdraws it when they return.
 * Initialize creates the platform service, deals with a tap that started the game and cancels what
 * an earlier run left in the profile. Losing the focus or quitting then makes a fresh plan through
 * the subclass's ScheduleNotifications, and regaining the focus takes it back. The profile's list
 * of ids is what lets a later process find the notifications of an earlier one.
 */
#include "services/notifications/NotificationController_Template.h"

#include <stdexcept>

#include "core/time_system/TimeSystem.h"
#include "core/util/Trace.h"
#include "engine/device/Device.h"
#include "game/profile/Profile.h"
#include "platform/Log.h"
#include "platform/Strings.h"

namespace corvel {
namespace {

constexpr float secondsToSweep = 4;

sdk::NotificationChannel DefaultChannel(sdk::NotificationStyle style) {
    return {.id = "defaultChannel",
            .name = "Corvel",
            .description = "Corvel",
            .style = style,
            .showsBadge = true,
            .showsLights = true,
            .vibrates = true,
            .privateOnLockScreen = true};
}

}  // namespace

// Reads two digits after the first word that begins with the prefix: "API-28" gives 28 and passes,
// "API-18" fails. A system text without such a word, or without a number in it, counts as
// unsupported.
bool NotificationController_Template::CheckApiLevel() {
    constexpr std::string_view prefix = "API-";
    const std::string system = Device::OperatingSystem();
    if (!Contains(system, "Android")) return false;
    for (const std::string& word : Split(system, ' ')) {
        if (word.starts_with(prefix)) return ParseInt(word.substr(prefix.size(), 2)).value_or(0) > 18;
    }
    return false;
}

void NotificationController_Template::Initialize(std::shared_ptr<NotificationSettings> settings) {
    if (initialized) throw std::logic_error("NotificationsManager already initialized.");
    ConnectedTime = TimeSystem::CreateFakeGMTTime().LocalTime;
    mySettings = std::move(settings);
    // Returning here leaves Platform empty, so later focus and quit events do nothing.
    if (!mySettings) return Trace::LogError("Notification Controller has NO SETTINGS");
    initialized = true;
    Platform.emplace().RegisterChannel(DefaultChannel(mySettings->AndroidNotificationStyle));

    const sdk::Notification opener = TakeTap().value_or(sdk::Notification());
    autoID = opener.id.value_or(0);
    Initialize_Notifications(opener.data);

    // These ids must be read before OnForegrounding, because WithdrawPlan clears the list.
    if (const auto profile = Profile::instance()) {
        for (const int id : profile->ScheduledNotificationIDs) {
            CancelNotification(id);
            if (mySettings->DismissDisplayedNotsOnFocus) DismissNotification(id);
        }
    }
    // The tap was already taken above, so it is not looked for again.
    OnForegrounding(false);
    After(Seconds(secondsToSweep), [this] { Sweep(); });
}

sdk::Notification NotificationController_Template::TransformNot(const NotificationParameters& pattern,
                                                                const std::string& data) {
    // Each call uses up a number of the key's counter, even if the result is not scheduled.
    return {.id = getTotalAutoID(pattern.id, pattern.key),
            .title = pattern.title,
            .body = pattern.body,
            .subtitle = pattern.subtitle,
            .data = data,
            .badgeNumber = pattern.BadgeNumber,
            .deliveryTime = GetDeliveryTime(pattern.HoursToWait),
            .smallIcon = pattern.smallIcon,
            .largeIcon = pattern.largeIcon};
}

void NotificationController_Template::ScheduleNotification(const sdk::Notification& notification) {
    if (!UseNotifications_Settings()) return;
    Service().Schedule(notification);
    Log::Debug("Scheduling: " + notification.title + " @ " + notification.deliveryTime.ToString());

    const auto profile = Profile::instance();
    // A notification without an id is still scheduled, but is not recorded for a later run.
    if (!notification.id || !profile) return;
    profile->ScheduledNotificationIDs.push_back(*notification.id);
    if (!planning) profile->Save();
}

void NotificationController_Template::ScheduleNotification(const NotificationParameters& pattern,
                                                           const std::string& data) {
    ScheduleNotification(TransformNot(pattern, data));
}

void NotificationController_Template::ScheduleNotification(const NotificationParameters& pattern, DateTime deliveryTime,
                                                           const std::string& data) {
    sdk::Notification notification = TransformNot(pattern, data);
    // Replaces the time that TransformNot derived from the template's hours; the id still comes
    // from the key's counter.
    notification.deliveryTime = deliveryTime;
    ScheduleNotification(notification);
}

void NotificationController_Template::OnFocus(bool focused) {
    if (!Platform) return;
    inForeground = focused;
    focused ? OnForegrounding(true) : OnBackgrounding();
}

void NotificationController_Template::OnQuit() {
    // This plans again even if the loss of focus has just done so; OnBackgrounding first withdraws
    // the earlier plan.
    if (Platform) OnBackgrounding();
}

void NotificationController_Template::OnDestroy() {
    // With no service, later focus and quit events are ignored, and the cleared flag makes a
    // pending Sweep return before Service() can throw. The static initialized flag stays set.
    Platform.reset();
    inForeground = false;
}

sdk::LocalNotifications& NotificationController_Template::Service() {
    if (!Platform) throw std::logic_error("Must call Initialize() first.");
    return *Platform;
}

std::optional<sdk::Notification> NotificationController_Template::TakeTap() {
    std::optional<sdk::Notification> tapped = Service().TakeTapped();
    if (tapped) {
        LocalNotificationDelivered.Raise();
        NotificationClicked(tapped->data);
        if (tapped->id) DismissNotification(*tapped->id);
    }
    return tapped;
}

void NotificationController_Template::OnForegrounding(bool checkTap) {
    sdk::LocalNotifications::EnterForeground();
    if (checkTap) TakeTap();
    // The subclass hook runs while the profile still lists the plan's ids; WithdrawPlan then
    // clears them.
    UnScheduleNotifications();
    WithdrawPlan();
    if (mySettings->DismissDisplayedNotsOnFocus) DismissAllNotifications();
}

void NotificationController_Template::OnBackgrounding() {
    // A loss of focus may be followed by the quit. What that plan has put in the tray already is due again in this one.
    const auto profile = Profile::instance();
    if (profile) {
        for (const int id : profile->ScheduledNotificationIDs) DismissNotification(id);
    }
    WithdrawPlan();

    // While this is set, ScheduleNotification records ids without saving, so a plan of ten
    // notifications costs one save instead of ten.
    planning = true;
    ScheduleNotifications();
    planning = false;
    if (profile && !profile->ScheduledNotificationIDs.empty()) profile->Save();
    sdk::LocalNotifications::EnterBackground();
}

void NotificationController_Template::WithdrawPlan() {
    CancelAllNotifications();
    if (const auto profile = Profile::instance()) profile->ScheduledNotificationIDs.clear();
}

void NotificationController_Template::Sweep() {
    // A window runs on without the focus, and the plan of a player who has left must stay.
    if (!inForeground) return;
    // Runs once, four seconds after Initialize, and leaves the profile's list alone.
    CancelAllNotifications();
    if (mySettings->DismissDisplayedNotsOnFocus) DismissAllNotifications();
}

int NotificationController_Template::getTotalAutoID(int id, const std::string& key) {
    // Joins the digits of the template's id and the key's counter, which starts at 0: id 12 gives
    // 120, 121, 122. Id 1 would also reach 120 at its counter 20, hence the need for equal
    // lengths. An override of ScheduleNotifications has to call the base version for the counters
    // to restart with each plan.
    return ParseInt(fmt::format("{}{}", id, getAutoID(key))).value_or(0);
}

}  // namespace corvel
