#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/util/Singleton.h"
#include "sdk/notifications/LocalNotifications.h"
#include "services/notifications/NotificationSettings.h"

namespace corvel {

/// Schedules local notifications whenever the player leaves, and takes them all back when they return.
class NotificationController_Template : public SingletonPersistant<NotificationController_Template> {
public:
    static constexpr const char* prefsPathFromResources = "NotificatonSettings";

    /// When the game was started, by the trusted clock. Every notification's hours count from then.
    static inline DateTime ConnectedTime;
    /// Of the notification that started the game, or 0.
    static inline int autoID = 0;

    /// A tapped notification has been found.
    Signal<> LocalNotificationDelivered;

    static bool Initialized() { return initialized; }
    /// Whether the device has local notifications: Android from level 19.
    static bool CheckApiLevel();
    static DateTime GetDeliveryTime(int hours) { return ConnectedTime.AddHours(hours); }

    /// Without settings it reports an error and stays idle. Throws std::logic_error the second time.
    void Initialize(std::shared_ptr<NotificationSettings> settings);

    /// Gives the notification the next id of its template, and texts in the selected language.
    sdk::Notification TransformNot(const NotificationParameters& pattern, const std::string& data);

    // These throw std::logic_error before `Initialize`.

    /// Does nothing while the player has notifications switched off. The id is saved in the profile.
    void ScheduleNotification(const sdk::Notification& notification);
    void ScheduleNotification(const NotificationParameters& pattern, const std::string& data);
    void ScheduleNotification(const NotificationParameters& pattern, DateTime deliveryTime, const std::string& data);
    void CancelNotification(int id) { Service().Cancel(id); }
    void CancelAllNotifications() { Service().CancelAll(); }
    void DismissNotification(int id) { Service().Dismiss(id); }
    void DismissAllNotifications() { Service().DismissAll(); }

protected:
    virtual bool UseNotifications_Settings() const = 0;
    /// Makes the whole plan.
    virtual void ScheduleNotifications() { AutoIDDic.clear(); }
    virtual void UnScheduleNotifications() = 0;
    /// Gets the data of the notification that started the game, or an empty text.
    virtual void Initialize_Notifications(const std::string& payload) = 0;
    virtual void NotificationClicked(const std::string& payload) = 0;

    void OnFocus(bool focused) override;
    void OnQuit() override;
    void OnDestroy() override;

    std::shared_ptr<NotificationSettings> mySettings;

private:
    sdk::LocalNotifications& Service();
    /// Deals with a tapped notification, if there is one, and gives it.
    std::optional<sdk::Notification> TakeTap();
    void OnForegrounding(bool checkTap);
    void OnBackgrounding();
    void WithdrawPlan();
    void Sweep();
    int getAutoID(const std::string& key) { return AutoIDDic[key]++; }
    int getTotalAutoID(int id, const std::string& key);

    static inline bool initialized = false;

    std::optional<sdk::LocalNotifications> Platform;
    /// How many ids each template has been given in this plan.
    std::map<std::string, int> AutoIDDic;
    bool inForeground = true;
    /// A plan saves the profile once, at its end.
    bool planning = false;
};

}  // namespace corvel
