#pragma once

namespace Game::Data
{

/// The player's switches. Saved as these integers: the numbers never change.
enum class SettingsType : int
{
    None = 0,
    Sound = 10,
    Music = 20,
    Vibration = 30,
    Notifications = 40,
    NotificationPermissionAsked = 41,
    ExtraCannonOnLevelStart = 50,
};

}  // namespace Game::Data
