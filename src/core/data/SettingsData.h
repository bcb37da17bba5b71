#pragma once

#include "src/core/data/DataDictionary.h"
#include "src/core/data/IPlayerData.h"
#include "src/core/data/SettingsType.h"

namespace Game::Data
{

/// The player's switches. A new record holds every switch; a stored one holds exactly its stored pairs,
/// so a switch missing from the text reads false.
class SettingsData final : public DataDictionary<SettingsType, bool>, public IPlayerData
{
public:
    SettingsData()
    {
        Set(SettingsType::Sound, true);
        Set(SettingsType::Music, true);
        Set(SettingsType::Vibration, true);
        Set(SettingsType::Notifications, true);
        Set(SettingsType::NotificationPermissionAsked, false);
        Set(SettingsType::ExtraCannonOnLevelStart, false);
    }
};

}  // namespace Game::Data
