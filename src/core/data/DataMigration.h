#pragma once

#include "src/core/data/ILanguageChangeReporter.h"
#include "src/core/data/ISkinCollection.h"

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Object.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrane::InjectionFramework
{
class DiContainer;
}

namespace Platform
{
class KeyValueStore;
}

namespace Game::Data
{

class PlayerDataManager;
struct OldData;
struct Settings_Old;
struct Stats_Old;
struct GiftManager_Old;
struct MissileManager_Old;
struct OfflineManager_Old;
struct ThemeInfo_Old;
struct CannonInfo_Old;

/// The one-time steps that bring saved data into its current form: the import of the earlier generation's
/// save, then the conversion of the wallet to SuperNumber balances. PlayerDataManager runs both at the end of
/// its Init; each marks itself done in AppData and never runs again.
///
/// The import matches old names against the theme and cannon skin collections (ISkinCollection) and reports
/// the imported language (ILanguageChangeReporter). Services of later layers serve those, and the import must
/// finish even where none is bound (a reduced test scene), so they are looked up among the container's
/// objects when the import runs instead of being injected, which fails for a missing registration.
class DataMigration final : public Platform::Object, public Kestrane::InjectionFramework::IInjectable
{
public:
    /// Once imported, each legacy entry is kept under its key plus this suffix, out of the import's reach.
    static constexpr std::string_view ImportedSuffix = ".imported";

    DataMigration();

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void CheckMigration();
    void CheckConvertToSuperInventory();

    /// The language code of an old language name; any name it does not know gives "EN".
    static std::string GetLanguageCode(std::string_view oldLanguageName);

private:
    void ImportSettings(const Settings_Old& settings);
    void ImportOffline(const OfflineManager_Old& offline);
    void ImportMissiles(const MissileManager_Old& missiles);
    void ImportGifts(const GiftManager_Old& gifts);
    void ImportThemes(const std::vector<ThemeInfo_Old>& themes);
    void ImportCannons(const std::vector<CannonInfo_Old>& cannons);
    void ImportStats(const Stats_Old& stats);

    /// Pending changes only, so that they can reach storage in one flush with the flag; true when any moved.
    static bool MoveLegacyEntriesAside(Platform::KeyValueStore& store);
    void FindCollaborators(const OldData& old);
    std::string NormalThemeName(const std::string& oldThemeName) const;
    /// The first entry whose name contains `part`; none for an empty part, which names nothing.
    static const SkinCollectionEntry* FindByName(const std::vector<SkinCollectionEntry>& entries, std::string_view part);

    // Injected; both outlive the start-up that runs the migrations.
    PlayerDataManager* playerDataManager = nullptr;
    Kestrane::InjectionFramework::DiContainer* container = nullptr;

    std::map<std::string, std::string, std::less<>> originalToNormalThemeNames;
    // Found for the import only.
    std::vector<ILanguageChangeReporter*> languageReporters;
    std::vector<SkinCollectionEntry> themeCollection;
    std::vector<SkinCollectionEntry> cannonCollection;
};

}  // namespace Game::Data
