/*
 * Keeps one theme on show and tracks which themes the player has unlocked and been told about.
 * Init hooks the upgrade and menu signals, loads the collection, indexes the quests by class name
 * and then builds the saved selection. Collection entries and theme assets load on demand and stay
 * cached, so the pointers handed to listeners keep pointing at the manager's own objects.
 * Unlocking and announcing are separate steps over two id lists in the same saved record, which
 * lets an unlock be announced on a later pass.
 */
#include "src/meta/themes/ThemeManager.h"

#include "src/meta/themes/IThemeUnlockCondition.h"
#include "src/meta/themes/IThemeUnlockedPopupOpener.h"

#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/SkinData.h"
#include "src/core/data/UnlockedThemesData.h"
#include "src/core/data/UpgradeType.h"
#include "src/core/states/GameState.h"
#include "src/core/states/GameStateManager.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/ScreenSignals.h"
#include "src/frameworks/signals/catalogue/ThemeSignals.h"
#include "src/frameworks/signals/catalogue/WalletSignals.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeName.h"
#include "platform/storage/JsonRecord.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Game
{

using Data::SkinType;
using Data::UnlockedThemesData;
using GameStates::GameState;

namespace
{

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

std::string IdText(std::int32_t id) { return std::to_string(id); }

}  // namespace

void ThemeManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(playerDataManager)
        .Inject(signalHub)
        .Inject(gameStateManager)
        .Inject(unlockConditions)
        .InjectOptional(unlockedPopup);
}

// The injected services must be in place before this runs. The quests are indexed before the first
// theme is built, so a listener of the change signal can already look them up.
void ThemeManager::Init()
{
    listeners.Listen<Signals::UpgradedSignal>(*signalHub, [this](Data::UpgradeType, int, int) { OnUnlockChance(); });
    listeners.Listen<Signals::ShowMenu>(*signalHub, [this] { OnUnlockChance(); });
    GetThemeMetaCollection();
    RegisterUnlockConditions();
    RefreshTheme();
}

const ThemeMetaCollection& ThemeManager::GetThemeMetaCollection() const { return MetaCollection(); }

ThemeMetaCollection& ThemeManager::MetaCollection() const
{
    if (metaCollection != nullptr)
        return *metaCollection;
    // Stored before the file is read, so after a failure the empty collection stays in place:
    // later calls return it at once, without reading or logging again.
    metaCollection = std::make_unique<ThemeMetaCollection>();
    const std::string path(MetaCollectionPath);
    const std::optional<std::string> text = Platform::Runtime::Current().GetResources().LoadText(path);
    if (!text.has_value())
    {
        Platform::Log::Error("[ThemeManager] The theme collection \"" + path + "\" is missing; there are no themes");
        return *metaCollection;
    }
    Platform::JsonResult<ThemeMetaCollection> read = Platform::JsonRecord::FromText<ThemeMetaCollection>(*text);
    // The move replaces the contents before any caller has received a pointer to an entry. After
    // this the collection is not reassigned, which keeps the ThemeMeta pointers held here and sent
    // with signals valid.
    if (read.HasValue())
        *metaCollection = std::move(read.Value);
    else
        Platform::Log::Error("[ThemeManager] The theme collection \"" + path + "\" could not be read (" +
                             (read.IsError() ? read.Error : std::string("it is empty")) + "); there are no themes");
    return *metaCollection;
}

// A linear search that returns the first entry with the id, so a duplicate id later in the
// collection is never found here. Null when there is none.
ThemeMeta* ThemeManager::FindMeta(std::int32_t themeId) const
{
    for (ThemeMeta& meta : MetaCollection().Collection)
        if (meta.Id == themeId)
            return &meta;
    return nullptr;
}

void ThemeManager::RegisterUnlockConditions()
{
    // emplace keeps the first condition under a name; a second one with the same class name is
    // ignored.
    for (IThemeUnlockCondition* condition : unlockConditions)
        unlockConditionDict.emplace(Platform::TypeName::ShortOf(*condition), condition);
    // Told once here rather than on every check: the theme tab would fail on such an entry.
    for (const ThemeMeta& meta : MetaCollection().Collection)
        if (unlockConditionDict.find(meta.UnlockConditionName) == unlockConditionDict.end())
            Platform::Log::Error("[ThemeManager] Theme " + IdText(meta.Id) + " names the unknown unlock condition \"" +
                                 meta.UnlockConditionName + "\"; it can never unlock");
}

std::int32_t ThemeManager::SelectedThemeId() const { return playerDataManager->Get<Data::SkinData>().Get(SkinType::ThemeSkin); }

// Returns the cached asset or loads and caches it; null on failure. A failure is not cached, so
// each further request tries the file again and logs again.
ThemeInfo* ThemeManager::LoadThemeInfo(const ThemeMeta& meta)
{
    if (const auto loaded = loadedThemes.find(meta.ThemeFilename); loaded != loadedThemes.end())
        return loaded->second.get();
    const std::string path = ThemesFolder + meta.ThemeFilename;
    const std::optional<std::string> text = Platform::Runtime::Current().GetResources().LoadText(path);
    if (!text.has_value())
    {
        Platform::Log::Error("[ThemeManager] The theme asset \"" + path + "\" is missing");
        return nullptr;
    }
    auto info = std::make_unique<ThemeInfo>();
    std::string error;
    // Parsed into a local object first, so a half-read theme never reaches the cache.
    if (!ThemeInfo::FromText(*text, *info, error))
    {
        Platform::Log::Error("[ThemeManager] The theme asset \"" + path + "\" could not be read (" + error + ")");
        return nullptr;
    }
    // Taken before the move below empties info. The map owns the object through a unique_ptr, so
    // the address holds while other themes are added.
    ThemeInfo* result = info.get();
    loadedThemes.emplace(meta.ThemeFilename, std::move(info));
    return result;
}

// Tries the selected theme, then the others in collection order. If 7 is selected but cannot be
// loaded and the collection holds 3, 7, 9, then 3 is tried next and 9 after it. The saved
// selection is left as it is; both pointers are null when nothing loads.
ThemeManager::BuiltTheme ThemeManager::ResolveSelectedTheme(std::int32_t selectedId)
{
    if (ThemeMeta* selected = FindMeta(selectedId))
    {
        if (ThemeInfo* info = LoadThemeInfo(*selected))
            return {selected, info};
    }
    else
    {
        Platform::Log::Error("[ThemeManager] The selected theme " + IdText(selectedId) + " is not in the theme collection");
    }
    for (ThemeMeta& meta : MetaCollection().Collection)
    {
        // This id was already tried above; going through it again would only repeat the load and
        // its error.
        if (meta.Id == selectedId)
            continue;
        if (ThemeInfo* info = LoadThemeInfo(meta))
        {
            Platform::Log::Error("[ThemeManager] Showing theme " + IdText(meta.Id) + " in place of the selected theme " +
                                 IdText(selectedId));
            return {&meta, info};
        }
    }
    Platform::Log::Error("[ThemeManager] No theme of the collection can be built");
    return {};
}

void ThemeManager::RefreshTheme()
{
    const BuiltTheme built = ResolveSelectedTheme(SelectedThemeId());
    // Nothing could be built, so the theme on show, its environment and the listeners are left
    // alone.
    if (built.Info == nullptr)
        return;
    theme = built.Info;
    themeMeta = built.Meta;
    ReplaceEnvironment();
    // Sent last, so listeners that ask for the theme or look at the scene find the new one already
    // in place.
    signalHub->Get<Signals::ChangeThemeSignal>().Dispatch(theme);
}

// Swaps the scene object of the old theme for that of the new one; reads theme, which must be set
// and not null.
void ThemeManager::ReplaceEnvironment()
{
    Platform::Runtime& runtime = Platform::Runtime::Current();
    // The reference is weak, so it gives null if the object has already been destroyed elsewhere.
    if (Platform::SceneObject* previous = environment.Get())
        runtime.Destroy(*previous);
    // Cleared before the early returns below, so a theme without an environment, or with a missing
    // template, leaves no reference to the old object.
    environment.Reset();
    if (theme->EnvironmentTemplate.empty())
        return;
    const Platform::Template* source = runtime.GetResources().LoadTemplate(theme->EnvironmentTemplate);
    if (source == nullptr)
    {
        Platform::Log::Error("[ThemeManager] The environment template \"" + theme->EnvironmentTemplate + "\" is missing");
        return;
    }
    environment = &runtime.Instantiate(*source, nullptr, Platform::Vector3{}, Platform::Quaternion::Identity());
}

void ThemeManager::ChangeTheme(std::int32_t themeId)
{
    // Compares with the saved selection, not the theme on show: after a fallback, choosing the
    // selected id again does nothing.
    if (themeId == SelectedThemeId())
        return;
    ThemeMeta* next = FindMeta(themeId);
    if (next == nullptr)
    {
        Platform::Log::Error("[ThemeManager] Theme " + IdText(themeId) + " is not in the theme collection; the selection stays");
        return;
    }
    // Checked before the selection is saved: a selection that cannot be built would fall back at every start.
    if (LoadThemeInfo(*next) == nullptr)
        return;
    // The theme on show, which is the selected one unless the selection had to fall back. It is null only
    // when no theme built before, and then the new one stands in so no listener meets a null theme.
    ThemeMeta* previous = themeMeta != nullptr ? themeMeta : next;
    // RefreshTheme reads the selection back from this record, so it must be set first. The asset
    // is already cached by the check above, so the refresh finds it without a fallback.
    playerDataManager->Get<Data::SkinData>().Set(SkinType::ThemeSkin, themeId);
    playerDataManager->Save<Data::SkinData>();
    RefreshTheme();
    // Follows ChangeThemeSignal, which RefreshTheme sends. The previous entry had to be picked
    // earlier because the refresh overwrites themeMeta.
    signalHub->Get<Signals::ThemeChangedSignal>().Dispatch(previous, next);
}

bool ThemeManager::IsUnlocked(const ThemeMeta& meta) const
{
    return Contains(playerDataManager->Get<UnlockedThemesData>().UnlockedThemeIds, meta.Id);
}

IThemeUnlockCondition* ThemeManager::GetUnlockCondition(const ThemeMeta& meta) const
{
    const auto found = unlockConditionDict.find(meta.UnlockConditionName);
    if (found != unlockConditionDict.end())
        return found->second;
    Platform::Log::Error("[ThemeManager] No unlock condition is named \"" + meta.UnlockConditionName + "\" (theme " +
                         IdText(meta.Id) + ")");
    return nullptr;
}

bool ThemeManager::CheckNewUnlocks()
{
    // A reference to the live record: the ids pushed below are seen at once by IsUnlocked, so a
    // listener already finds the theme unlocked.
    UnlockedThemesData& unlocked = playerDataManager->Get<UnlockedThemesData>();
    bool anyUnlocked = false;
    for (ThemeMeta& meta : MetaCollection().Collection)
    {
        if (IsUnlocked(meta))
            continue;
        // Not through GetUnlockCondition: an unknown name was reported at start and must not log on every upgrade.
        const auto condition = unlockConditionDict.find(meta.UnlockConditionName);
        // A target of 10 is met at a current value of 10 or more. An unknown name counts as not
        // met.
        if (condition == unlockConditionDict.end() || !condition->second->Evaluate(meta.UnlockConditionTarget))
            continue;
        unlocked.UnlockedThemeIds.push_back(meta.Id);
        anyUnlocked = true;
        signalHub->Get<Signals::ThemeUnlockedSignal>().Dispatch(&meta);
    }
    // One write covers the whole pass, and a pass that unlocks nothing writes nothing.
    if (anyUnlocked)
        playerDataManager->Save<UnlockedThemesData>();
    return anyUnlocked;
}

bool ThemeManager::TryShowUnlockedPopup()
{
    UnlockedThemesData& unlocked = playerDataManager->Get<UnlockedThemesData>();
    bool anyHandled = false;
    for (ThemeMeta& meta : MetaCollection().Collection)
    {
        if (!IsUnlocked(meta) || Contains(unlocked.UnlockedPopupShownIds, meta.Id))
            continue;
        // Marked before the popup opens and whatever the state, so each theme is handled once; a
        // theme unlocked during play gets no popup later.
        unlocked.UnlockedPopupShownIds.push_back(meta.Id);
        anyHandled = true;
        // Anywhere else (in play, paused, game over...) the theme counts as announced without a popup.
        const GameState state = gameStateManager->GetActiveState();
        if (state != GameState::Waiting && state != GameState::LevelComplete)
            continue;
        if (unlockedPopup != nullptr)
            unlockedPopup->OpenThemeUnlockedPopup(meta);
        else
            Platform::Log::Warning("[ThemeManager] No theme-unlocked popup is bound; theme " + IdText(meta.Id) +
                                   " is announced without it");
    }
    if (anyHandled)
        playerDataManager->Save<UnlockedThemesData>();
    return anyHandled;
}

void ThemeManager::UnlockTheme_DEBUG(const ThemeMeta& meta)
{
    // The caller may pass a copy, so the signal carries the manager's own entry, which lives on.
    // No popup opens here; the next menu or upgrade signal announces the theme.
    ThemeMeta* own = FindMeta(meta.Id);
    if (own == nullptr || IsUnlocked(*own))
        return;
    playerDataManager->Get<UnlockedThemesData>().UnlockedThemeIds.push_back(own->Id);
    playerDataManager->Save<UnlockedThemesData>();
    signalHub->Get<Signals::ThemeUnlockedSignal>().Dispatch(own);
}

// Unlocks come first, so a theme won in this pass is also announced in it.
void ThemeManager::OnUnlockChance()
{
    CheckNewUnlocks();
    TryShowUnlockedPopup();
}

// Gives the asset file name as the entry's name; an unreadable collection gives an empty list.
std::vector<Data::SkinCollectionEntry> ThemeManager::GetCollectionEntries() const
{
    std::vector<Data::SkinCollectionEntry> entries;
    entries.reserve(MetaCollection().Collection.size());
    for (const ThemeMeta& meta : MetaCollection().Collection)
        entries.push_back({.Id = meta.Id, .Name = meta.ThemeFilename});
    return entries;
}

UI::Popups::ThemeCard ThemeManager::GetThemeCard(const ThemeMeta& meta) const
{
    UI::Popups::ThemeCard card;
    card.Thumbnail = meta.Thumbnail;
    card.Target = meta.UnlockConditionTarget;
    // With an unknown quest the thumbnail and target are still filled, while the current value and
    // text keep their defaults.
    if (IThemeUnlockCondition* condition = GetUnlockCondition(meta))
    {
        card.CurrentValue = condition->GetCurrentValue();
        card.InfoText = condition->GetInfoText(meta.UnlockConditionTarget);
    }
    return card;
}

}  // namespace Game
