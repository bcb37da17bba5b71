/*
 * Keeps channels, scheduled notifications and permissions in plain vectors searched linearly. A
 * channel must be registered before Schedule accepts its id, while permissions are tracked
 * separately and Schedule does not consult them.
 */
#include "platform/os/LocalNotifications.h"

#include "platform/core/Log.h"

#include <algorithm>

namespace Platform
{

void LocalNotifications::RegisterChannel(const NotificationChannel& channel)
{
    for (NotificationChannel& known : m_channels)
    {
        if (known.Id == channel.Id)
        {
            known = channel;
            return;
        }
    }
    m_channels.push_back(channel);
}

bool LocalNotifications::Schedule(const LocalNotification& notification, std::string_view channelId)
{
    const bool known = std::any_of(m_channels.begin(), m_channels.end(),
                                   [&](const NotificationChannel& channel) { return channel.Id == channelId; });
    if (!known)
    {
        Log::Warning("Notification not scheduled: channel '" + std::string(channelId) + "' is not registered");
        return false;
    }
    m_scheduled.push_back({notification, std::string(channelId)});
    return true;
}

bool LocalNotifications::HasPermission(std::string_view permission) const
{
    return std::find(m_granted.begin(), m_granted.end(), permission) != m_granted.end();
}

void LocalNotifications::RequestPermission(std::string_view permission)
{
    // Recorded whatever the answer, repeats included. When requests are not granted, an earlier
    // grant stays as it was.
    m_permissionRequests.emplace_back(permission);
    if (m_grantsOnRequest)
        SetPermissionGranted(permission, true);
}

void LocalNotifications::SetPermissionGranted(std::string_view permission, bool granted)
{
    // Erasing first keeps each name in the list at most once, so granting twice and revoking once
    // leaves it revoked.
    std::erase(m_granted, permission);
    if (granted)
        m_granted.emplace_back(permission);
}

}  // namespace Platform
