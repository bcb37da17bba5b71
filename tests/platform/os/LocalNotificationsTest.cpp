/*
 * Checks an in-memory record of notification channels, scheduled notifications and permission
 * requests. A channel must be registered before anything can be scheduled on it; otherwise
 * Schedule returns false, stores nothing and logs a warning. Permissions start out missing and
 * change on request, with the answer scripted by the test.
 */
#include "platform/os/LocalNotifications.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace Platform
{
namespace
{
constexpr std::string_view PostPermission = "android.permission.POST_NOTIFICATIONS";

// The month and year are fixed, so day has to be a valid day of March: the result of FromParts is
// dereferenced straight away.
LocalNotification Reminder(std::string text, int day)
{
    return {.Title = "Orb Burst",
            .Text = std::move(text),
            .ShowInForeground = true,
            .Number = 1,
            .Group = "category_a",
            .SmallIcon = "icon_small",
            .FireTime = *DateTime::FromParts(2024, 3, day, 12, 0, 0)};
}

TEST(LocalNotifications, RecordsChannelsAndNotificationsUntilCancelled)
{
    LocalNotifications notifications;
    notifications.RegisterChannel({"channel_a", "Default Channel", "Generic notifications", 3});
    // The same channel id again updates the entry in place, here its name and importance, and adds
    // no second one.
    notifications.RegisterChannel({"channel_a", "Renamed", "Generic notifications", 4});
    ASSERT_EQ(notifications.Channels().size(), 1u);
    EXPECT_EQ(notifications.Channels()[0].Name, "Renamed");
    EXPECT_EQ(notifications.Channels()[0].Importance, 4);

    EXPECT_TRUE(notifications.Schedule(Reminder("three days", 4), "channel_a"));
    EXPECT_TRUE(notifications.Schedule(Reminder("one week", 8), "channel_a"));
    ASSERT_EQ(notifications.Scheduled().size(), 2u);
    // This refers into the scheduled list, so it is read before CancelAll empties that list.
    const ScheduledNotification& first = notifications.Scheduled()[0];
    EXPECT_EQ(first.ChannelId, "channel_a");
    EXPECT_EQ(first.Notification.Text, "three days");
    EXPECT_EQ(first.Notification.SmallIcon, "icon_small");
    EXPECT_TRUE(first.Notification.ShowInForeground);
    EXPECT_EQ(first.Notification.FireTime, *DateTime::FromParts(2024, 3, 4, 12, 0, 0));

    notifications.ClearBadge();
    EXPECT_EQ(notifications.Scheduled().size(), 2u);
    // Cancelling touches the notifications alone. The channel stays registered, so new ones can be
    // scheduled without registering it again.
    notifications.CancelAll();
    EXPECT_TRUE(notifications.Scheduled().empty());
    EXPECT_EQ(notifications.Channels().size(), 1u);
}

TEST(LocalNotifications, RefusesAnUnknownChannel)
{
    // The capture has to exist before the call that logs, or the warning would be missed.
    LogCapture capture;
    LocalNotifications notifications;
    EXPECT_FALSE(notifications.Schedule(Reminder("lost", 4), "channel_b"));
    EXPECT_TRUE(notifications.Scheduled().empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "channel 'channel_b' is not registered"));
}

TEST(LocalNotifications, PermissionIsGrantedOrDeniedAsScripted)
{
    LocalNotifications notifications;
    EXPECT_FALSE(notifications.HasPermission(PostPermission));
    notifications.RequestPermission(PostPermission);
    EXPECT_TRUE(notifications.HasPermission(PostPermission));

    LocalNotifications refusing;
    // Requests are granted by default, so a refusal is set up before asking. The request is
    // recorded even when it is denied.
    refusing.SetGrantsOnRequest(false);
    refusing.RequestPermission(PostPermission);
    EXPECT_FALSE(refusing.HasPermission(PostPermission));
    EXPECT_EQ(refusing.PermissionRequests(), std::vector<std::string>{std::string(PostPermission)});
}

}  // namespace
}  // namespace Platform
