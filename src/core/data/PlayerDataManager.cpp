#include "src/core/data/PlayerDataManager.h"

#include "src/core/data/AbilityTabData.h"
#include "src/core/data/AbilityUnlockedPopupData.h"
#include "src/core/data/AdsData.h"
#include "src/core/data/AppData.h"
#include "src/core/data/DataMigration.h"
#include "src/core/data/FreeChestData.h"
#include "src/core/data/FreeUpgradeData.h"
#include "src/core/data/InventoryData.h"
#include "src/core/data/InventorySuperData.h"
#include "src/core/data/LanguageData.h"
#include "src/core/data/LevelData.h"
#include "src/core/data/OfflineData.h"
#include "src/core/data/SettingsData.h"
#include "src/core/data/SkinData.h"
#include "src/core/data/SkinPlayCountData.h"
#include "src/core/data/SkipitsData.h"
#include "src/core/data/StatData.h"
#include "src/core/data/StoreDiamondsForAdsData.h"
#include "src/core/data/UnlockedCannonsData.h"
#include "src/core/data/UnlockedThemesData.h"
#include "src/core/data/UpgradeData.h"
#include "src/core/data/WeaponUnlockedPopupData.h"

#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/storage/KeyValueStore.h"

namespace Game::Data
{

void PlayerDataManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(dataMigration);
}

void PlayerDataManager::Init()
{
    LoadCoreRecords();
    dataMigration->CheckMigration();
    dataMigration->CheckConvertToSuperInventory();
}

// The game core's records in their load order. ItemsData, ChampionLeagueData, TournamentData,
// PiggyRaceData and PlayerAbilitiesData belong to higher layers and load on their owners' first Get.
void PlayerDataManager::LoadCoreRecords()
{
    Get<AppData>();
    Get<LevelData>();
    Get<LanguageData>();
    Get<InventoryData>();
    Get<InventorySuperData>();
    Get<UpgradeData>();
    Get<SkinData>();
    Get<SkinPlayCountData>();
    Get<StatData>();
    Get<SettingsData>();
    Get<OfflineData>();
    Get<UnlockedCannonsData>();
    Get<UnlockedThemesData>();
    Get<FreeChestData>();
    Get<FreeUpgradeData>();
    Get<StoreDiamondsForAdsData>();
    Get<SkipitsData>();
    Get<AbilityTabData>();
    Get<AbilityUnlockedPopupData>();
    Get<WeaponUnlockedPopupData>();
    Get<AdsData>();
}

Platform::KeyValueStore& PlayerDataManager::Store()
{
    return Platform::Runtime::Current().GetService<Platform::KeyValueStore>();
}

std::string PlayerDataManager::ReadText(const std::string& key)
{
    return Store().GetString(key);
}

void PlayerDataManager::WriteAndFlush(const std::string& key, const std::string& text)
{
    Platform::KeyValueStore& store = Store();
    store.SetString(key, text);
    // A failed flush keeps the change pending and is logged by the store; the next save retries it.
    store.Flush();
}

void PlayerDataManager::SetAsideUnreadable(const std::string& key, const std::string& text, const std::string& error)
{
    const std::string corruptKey = key + std::string(CorruptSuffix);
    Platform::Log::Error("[PlayerDataManager] the saved record " + key + " could not be read (" + error
                         + "); it starts from its defaults and its text is kept under " + corruptKey);
    Platform::KeyValueStore& store = Store();
    // One flush for both: the text is never in neither key, nor left in both.
    store.SetString(corruptKey, text);
    store.DeleteKey(key);
    store.Flush();
}

}  // namespace Game::Data
