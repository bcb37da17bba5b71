#pragma once

#include "platform/core/DateTime.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

struct NotificationChannel
{
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 3;  // the phone's default importance
};

struct LocalNotification
{
    std::string Title;
    std::string Text;
    bool ShowInForeground = false;
    int Number = 0;
    std::string Group;
    std::string SmallIcon;
    DateTime FireTime;  // the device's local clock reading at which it fires
};

struct ScheduledNotification
{
    LocalNotification Notification;
    std::string ChannelId;
};

/// The phone's local notifications. A desktop has no notification tray the game may rely on, so on Linux
/// this records what would be pending, which tests and headless runs read back.
class LocalNotifications final
{
public:
    /// Registering a known id again replaces its settings, as the phone does.
    void RegisterChannel(const NotificationChannel& channel);
    /// False (and nothing pending) when the channel was never registered.
    bool Schedule(const LocalNotification& notification, std::string_view channelId);
    void CancelAll() { m_scheduled.clear(); }

    bool HasPermission(std::string_view permission) const;
    /// Asks the player; the recorder answers with `SetGrantsOnRequest`'s answer at once.
    void RequestPermission(std::string_view permission);
    /// The launcher badge: there is none on a desktop.
    void ClearBadge() {}

    const std::vector<NotificationChannel>& Channels() const { return m_channels; }
    const std::vector<ScheduledNotification>& Scheduled() const { return m_scheduled; }
    const std::vector<std::string>& PermissionRequests() const { return m_permissionRequests; }
    void SetPermissionGranted(std::string_view permission, bool granted);
    void SetGrantsOnRequest(bool grants) { m_grantsOnRequest = grants; }

private:
    std::vector<NotificationChannel> m_channels;
    std::vector<ScheduledNotification> m_scheduled;
    std::vector<std::string> m_granted;
    std::vector<std::string> m_permissionRequests;
    bool m_grantsOnRequest = true;
};

}  // namespace Platform
