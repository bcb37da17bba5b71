/*
 * Gives theme tests a working set of real objects and lets them choose how far to bring it up. The
 * constructor sets up services, scene objects and states; AddText and the setters supply content
 * and progress; Bind creates and connects the manager; Start runs its Init, binding first if that
 * has not been done. Quest tests can stop after Bind, while manager tests go on to Start. Stored
 * then shows what reached the store, and the popup opener keeps what was opened.
 */
#pragma once

// The theme manager and the eight quests wired as the game installer wires them (bound, one injection
// pass, Init), over an in-memory store and the game core's real statistics and saved records. The game
// states are scripted stand-ins, so a test puts the game in any state without running the menu.

#include "tests/support/QuietGameStates.h"
#include "src/meta/themes/BeatLevelX.h"
#include "src/meta/themes/BlastXBalls.h"
#include "src/meta/themes/IThemeUnlockedPopupOpener.h"
#include "src/meta/themes/PassXScore.h"
#include "src/meta/themes/PlayXConsecutiveDays.h"
#include "src/meta/themes/PlayXGames.h"
#include "src/meta/themes/ThemeManager.h"
#include "src/meta/themes/UpgradeCoinMultiplierToX.h"
#include "src/meta/themes/UpgradeFirePowerToX.h"
#include "src/meta/themes/UpgradeFireSpeedToX.h"

#include "src/core/data/LevelData.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/StatData.h"
#include "src/core/data/UpgradeData.h"
#include "src/core/services/ITextTranslator.h"
#include "src/core/services/PlayerStatsManager.h"
#include "src/core/services/StatManager.h"
#include "src/core/services/UpgradeManager.h"
#include "src/core/states/AGameState.h"
#include "src/core/states/GameStateManager.h"
#include "src/core/time/GameTime.h"

#include "src/frameworks/injection/ContainerRegistry.h"
#include "src/frameworks/injection/DiContainer.h"
#include "src/frameworks/signals/SignalHub.h"

#include "platform/core/FixedWallClock.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/storage/MemoryKeyValueStore.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Game::Testing
{

// Entering and leaving do nothing, so a state change in a test has no effects beyond those of the
// state manager itself and of whatever listens to it.
class ScriptedState final : public GameStates::AGameState
{
public:
    void OnStateEnter(GameStates::GameState) override {}
    void OnStateExit(GameStates::GameState) override {}
};

// Keeps the ids in the order of the calls, so tests can check both which popups opened and in what
// order.
class RecordingPopupOpener final : public Platform::Object, public IThemeUnlockedPopupOpener
{
public:
    void OpenThemeUnlockedPopup(const ThemeMeta& meta) override { Opened.push_back(meta.Id); }
    std::vector<int> Opened;
};

class FakeTranslator final : public Platform::Object, public Utils::ITextTranslator
{
public:
    // An unknown key comes back unchanged, so with no texts set a test sees the key itself.
    std::string Translate(std::string_view key) const override
    {
        const auto found = Texts.find(std::string(key));
        return found != Texts.end() ? found->second : std::string(key);
    }
    std::map<std::string, std::string> Texts;
};

class ThemeRig
{
public:
    ThemeRig()
    {
        // The store and clock are set here, before any record is asked for. As records load on
        // first use, the first load already goes to the in-memory store.
        runtime.SetService<Platform::KeyValueStore>(&store);
        runtime.SetService<Platform::WallClock>(&clock);
        Platform::Scene& persistent = runtime.Scenes().GetPersistentScene();
        gameTime = &persistent.CreateObject("GameTime").AddComponent<Utils::GameTime>();
        themeObject = &persistent.CreateObject("Themes");
        // Only these four states are replaced, so a test that moves to another one gets whatever
        // the state factory supplies.
        for (GameStates::GameState state : {GameStates::GameState::Waiting, GameStates::GameState::Playing,
                                            GameStates::GameState::GameOver, GameStates::GameState::LevelComplete})
            states.ReplaceStateForTests(state, std::make_unique<ScriptedState>());
    }

    /// Binds in the installer's order and injects everything; the theme manager's Init is left to Start.
    /// Optional collaborators of higher layers (popup, translator) are bound only when asked.
    void Bind(bool withPopup = true, bool withTranslator = true)
    {
        // Created here and not in the constructor, because Start takes a null pointer as the sign
        // that nothing is bound. Call Bind once per rig: another call would add a second manager
        // and register every object again.
        themes = &themeObject->AddComponent<ThemeManager>();
        std::vector<Platform::Object*> bound{&hub, &container, gameTime, &playerData, &playerStats, &upgrades, themes, &stats,
                                             &stateFactory, &states, &beatLevel, &blastBalls, &passScore, &playGames, &playDays,
                                             &firePower, &fireSpeed, &coins};
        if (withTranslator)
            bound.push_back(&translator);
        if (withPopup)
            bound.push_back(&popup);
        // Everything is registered before the first injection, so an object can be given one that
        // stands later in the list, such as a quest for the manager.
        for (Platform::Object* object : bound)
            container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(*object));
        // Only these objects are injected. The player statistics and upgrade managers are
        // registered so that others can receive them, but get no dependencies of their own.
        for (Platform::Object* object : std::vector<Platform::Object*>{themes, &stats, &states, &beatLevel, &blastBalls, &passScore,
                                                                       &playGames, &playDays, &firePower, &fireSpeed, &coins})
            container.Inject(object);
    }

    void Start()
    {
        // Leaves an earlier Bind alone, so a test can first choose to go without the popup or the
        // translator.
        if (themes == nullptr)
            Bind();
        themes->Init();
    }

    /// Content as the editor would hold it, in place of the content folder.
    void AddText(const std::string& path, std::string text) { runtime.GetResources().RegisterText(path, std::move(text)); }

    // This and the two setters below write to the records directly and go around the managers, so
    // a test sends any signal it needs by itself.
    void SetStat(Data::StatType type, std::int64_t value) { playerData.Get<Data::StatData>().Set(type, value); }
    void SetUpgrade(Data::UpgradeType type, int level) { playerData.Get<Data::UpgradeData>().Set(type, level); }
    void SetLevel(int level) { playerData.Get<Data::LevelData>().Level = level; }

    /// What a restart would read for the record.
    template <class T>
    std::string Stored() const
    {
        // Reads committed data, so a record changed in memory but not flushed still gives its old
        // text. A record that is absent, or is not held as text, gives an empty string.
        const auto found = store.Committed().find(Data::PlayerDataManager::KeyOf<T>());
        if (found == store.Committed().end())
            return {};
        const std::string* text = std::get_if<std::string>(&found->second);
        return text != nullptr ? *text : std::string();
    }

    Platform::Runtime runtime;
    Platform::MemoryKeyValueStore store;
    Platform::FixedWallClock clock;
    Kestrane::InjectionFramework::DiContainer container;
    Kestrane::SignalHub::SignalHub hub;
    // Shared by the manager and the quests through injection, which is why progress set here is
    // seen by both.
    Data::PlayerDataManager playerData;  // records load on first use
    PlayerStats::PlayerStatsManager playerStats;  // bound for the statistics' injection only
    Upgrades::UpgradeManager upgrades;            // likewise
    Stats::StatManager stats;
    OrbBurst::Testing::QuietStateFactory stateFactory;
    GameStates::GameStateManager states;
    BeatLevelX beatLevel;
    BlastXBalls blastBalls;
    PassXScore passScore;
    PlayXGames playGames;
    PlayXConsecutiveDays playDays;
    UpgradeFirePowerToX firePower;
    UpgradeFireSpeedToX fireSpeed;
    UpgradeCoinMultiplierToX coins;
    FakeTranslator translator;
    RecordingPopupOpener popup;
    // These three point to objects that live in the runtime's persistent scene and are not owned
    // by the rig. The manager's pointer stays null until Bind.
    Utils::GameTime* gameTime = nullptr;
    Platform::SceneObject* themeObject = nullptr;
    ThemeManager* themes = nullptr;
};

}  // namespace Game::Testing
