/*
 * Keeps the notifications in one list and writes the whole list to its file after a change.
 * Nothing marks a notification as shown: its delivery time against the clock decides, so
 * cancelling and dismissing are the same removal with opposite tests. A tap comes from a setting
 * and takes its notification off the list.
 */
#include "sdk/notifications/LocalNotifications.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/device/Settings.h"
#include "engine/json/Members.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Log.h"
#include "sdk/Calls.h"

namespace corvel::sdk {
namespace {

constexpr std::string_view service = "notifications";
constexpr std::string_view tapKey = "notifications.tap";

Files::Path ScheduleFile() {
    return Folders::Data() / "notifications.json";
}

bool IsShown(const Notification& notification) {
    return notification.deliveryTime.ToUtc() <= DateTime::UtcNow();
}

}  // namespace

LocalNotifications::LocalNotifications() {
    const std::optional<std::string> text = Files::TryRead(ScheduleFile());
    if (!text) return;
    // If the file cannot be parsed, the list stays empty and the next Store replaces the file.
    try {
        notifications = FromJson<std::vector<Notification>>(Json::Parse(*text));
    } catch (const JsonError& error) {
        Log::Warning(fmt::format("The scheduled notifications cannot be read: {}", error.what()));
    }
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Calls::Record(service, "channel", ToJson(channel).AsObject());
    // The default is not stored, so each run has to register its channels before it schedules.
    if (defaultChannel.empty()) defaultChannel = channel.id;
}

void LocalNotifications::Schedule(Notification notification) {
    // Filled in before the notification is recorded and stored, so later runs find the channel's
    // id in the file.
    if (notification.channel.empty()) notification.channel = defaultChannel;
    Json::Object details = ToJson(notification).AsObject();
    details.emplace_back("at", notification.deliveryTime.ToIso());
    Calls::Record(service, "schedule", std::move(details));

    // Two empty ids compare equal, so without the test of `other.id` a notification without an id
    // would push out the others that have none.
    std::erase_if(notifications, [&](const Notification& other) { return other.id && other.id == notification.id; });
    notifications.push_back(std::move(notification));
    Store();
}

void LocalNotifications::Cancel(int id) {
    Calls::Record(service, "cancel", {{"id", id}});
    // With id 7 due at 12:00, Cancel(7) removes it at 11:59; from 12:00 on only Dismiss(7) does.
    Remove([id](const Notification& each) { return each.id == id && !IsShown(each); });
}

void LocalNotifications::CancelAll() {
    Calls::Record(service, "cancel_all");
    Remove(std::not_fn(IsShown));
}

void LocalNotifications::Dismiss(int id) {
    Calls::Record(service, "dismiss", {{"id", id}});
    Remove([id](const Notification& each) { return each.id == id && IsShown(each); });
}

void LocalNotifications::DismissAll() {
    Calls::Record(service, "dismiss_all");
    Remove(IsShown);
}

std::optional<Notification> LocalNotifications::TakeTapped() {
    if (!Settings::IsSet(tapKey)) return std::nullopt;
    // The value `true` taps the notification with the earliest delivery time, even if that is
    // still to come. Otherwise the setting is read as an id, which an empty id never matches.
    const auto found =
        Settings::Value(tapKey) == Json(true)
            ? std::ranges::min_element(notifications, {}, &Notification::deliveryTime)
            : std::ranges::find(notifications, std::optional(Settings::Integer(tapKey, -1)), &Notification::id);
    // Cleared even if nothing was found, or the same tap would be tried again at the next call.
    Settings::Set(tapKey, Json());
    if (found == notifications.end()) return std::nullopt;

    Notification tapped = std::move(*found);
    notifications.erase(found);
    Store();
    Calls::Record(service, "tap", {{"id", ToJson(tapped.id)}});
    return tapped;
}

void LocalNotifications::EnterForeground() {
    Calls::Record(service, "foreground");
}

void LocalNotifications::EnterBackground() {
    Calls::Record(service, "background");
}

void LocalNotifications::Remove(const std::function<bool(const Notification&)>& matches) {
    // A removal that matches nothing leaves the file alone.
    if (std::erase_if(notifications, matches) > 0) Store();
}

void LocalNotifications::Store() const {
    try {
        Files::Replace(ScheduleFile(), ToJson(notifications).Dump());
    } catch (const FileError& error) {
        // The list in memory still holds for this run, and the next change tries to write it
        // again.
        Log::Warning(fmt::format("The scheduled notifications cannot be kept: {}", error.what()));
    }
}

}  // namespace corvel::sdk
