#pragma once

#include "src/core/config/ICurrentTheme.h"
#include "src/core/config/ThemeInfo.h"
#include "src/meta/themes/ThemeMetaCollection.h"

#include "src/core/data/ISkinCollection.h"
#include "src/core/services/IAnalyticsThemeNames.h"
#include "src/screens/popups/IThemeCardSource.h"

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/core/WeakRef.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kestrane::SignalHub
{
class SignalHub;
}

namespace Game::Data
{
class PlayerDataManager;
}

namespace Game::GameStates
{
class GameStateManager;
}

namespace Game
{

class IThemeUnlockCondition;
class IThemeUnlockedPopupOpener;

/// The themes: loads the collection, builds the selected theme (its environment and the ThemeInfo the
/// ball, bullet and effect pools come from), switches themes, unlocks themes whose quest is met after
/// every upgrade and when the menu shows, and announces them with the theme-unlocked popup.
///
/// The selection is SkinData[ThemeSkin]; unlocks and announcements are UnlockedThemesData. A selected id
/// the collection lacks, or whose asset does not load, falls back to the first theme that builds, so a
/// damaged save or a removed theme never leaves the game without one (logged as an error).
///
/// The theme-unlocked popup is opened through IThemeUnlockedPopupOpener, served by whoever builds the popup
/// and injected when bound; without one, unlocks are still marked as announced (with a warning).
///
/// The game core reads the collection through ISkinCollection (legacy import) and IAnalyticsThemeNames
/// (analytics), since the theme types live above it.
class ThemeManager final : public Platform::Component,
                           public Kestrane::InjectionFramework::IInitializable,
                           public Kestrane::InjectionFramework::IInjectable,
                           public ICurrentTheme,
                           public Data::ISkinCollection,
                           public Stats::IAnalyticsThemeNames,
                           public UI::Popups::IThemeCardSource
{
public:
    static constexpr const char* MetaCollectionPath = "Themes/ThemeMetaCollection";
    static constexpr const char* ThemesFolder = "Themes/";

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Init() override;

    /// The theme on show; null only when no theme of the collection builds.
    ThemeInfo* Theme() const override { return theme; }
    /// Loaded on first use, so the legacy import may read it before this manager starts.
    const ThemeMetaCollection& GetThemeMetaCollection() const;

    void RefreshTheme();
    /// Selects an unlocked or locked theme alike (the tab offers only unlocked ones). An id the collection
    /// lacks, or whose asset does not load, changes nothing and is logged.
    void ChangeTheme(std::int32_t themeId);

    bool IsUnlocked(const ThemeMeta& meta) const;
    /// Null, logged as an error, for a name that no registered quest carries.
    IThemeUnlockCondition* GetUnlockCondition(const ThemeMeta& meta) const;
    /// Unlocks every locked theme whose quest is met, in collection order; saves once. True when any was.
    bool CheckNewUnlocks();
    /// Marks unlocked themes not yet announced as announced; in the menu and on the level-complete screen
    /// each also gets its popup. Saves once; true when any was handled.
    bool TryShowUnlockedPopup();
    /// Developer aid, called by no game screen: unlocks a locked theme without its quest.
    void UnlockTheme_DEBUG(const ThemeMeta& meta);

    Data::SkinType GetCollectionType() const override { return Data::SkinType::ThemeSkin; }
    std::vector<Data::SkinCollectionEntry> GetCollectionEntries() const override;
    std::string GetThemeFilename(const ThemeMeta* meta) const override { return meta->ThemeFilename; }

    /// The theme popups' card: a theme whose quest no registered condition carries shows no progress text.
    UI::Popups::ThemeCard GetThemeCard(const ThemeMeta& meta) const override;

private:
    struct BuiltTheme
    {
        ThemeMeta* Meta = nullptr;
        ThemeInfo* Info = nullptr;
    };

    ThemeMetaCollection& MetaCollection() const;
    ThemeMeta* FindMeta(std::int32_t themeId) const;
    ThemeInfo* LoadThemeInfo(const ThemeMeta& meta);
    BuiltTheme ResolveSelectedTheme(std::int32_t selectedId);
    void RegisterUnlockConditions();
    void ReplaceEnvironment();
    std::int32_t SelectedThemeId() const;
    void OnUnlockChance();

    // Injected; all live as long as the game scene.
    Data::PlayerDataManager* playerDataManager = nullptr;
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    GameStates::GameStateManager* gameStateManager = nullptr;
    std::vector<IThemeUnlockCondition*> unlockConditions;
    IThemeUnlockedPopupOpener* unlockedPopup = nullptr;  // injected when bound, see above

    std::map<std::string, IThemeUnlockCondition*> unlockConditionDict;  // by class name
    // Mutable: the collection loads on its first reader, which may be a const one (the legacy import).
    mutable std::unique_ptr<ThemeMetaCollection> metaCollection;
    // Every asset loaded so far, by file name, kept for the manager's life (see ThemeInfo).
    std::map<std::string, std::unique_ptr<ThemeInfo>> loadedThemes;
    ThemeInfo* theme = nullptr;
    ThemeMeta* themeMeta = nullptr;  // the entry `theme` was built from
    Platform::WeakRef<Platform::SceneObject> environment;

    Kestrane::SignalHub::SignalScope listeners;
};

}  // namespace Game
