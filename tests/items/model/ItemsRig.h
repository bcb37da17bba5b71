/*
 * Lets a test take the real items manager through several runs over one storage. The constructor
 * hands the store and the publisher to the runtime and starts recording item changes. Start then
 * builds a fresh set of controllers, container, player data, analytics and items manager, binds
 * them, injects the two that need it and initialises them. Restart does the same again after
 * dropping unflushed writes. The hub, store, publisher and Changes live on between runs, while the
 * objects held by unique_ptr are replaced. Seed works before Start; Record and SetLevel need it
 * first.
 */
#pragma once

// The items manager wired as the game installer wires it: the player-data store over an in-memory key-value
// store that survives "restarts", the signal hub, the real analytics manager over the recording publisher,
// the remote-configuration manager, and one stand-in controller per ability in the installer's order.

#include "src/core/config/ConfigManager.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/data/LevelData.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/services/AnalyticsManager.h"
#include "src/core/services/IAnalyticsLevelSource.h"
#include "src/core/services/ScoreManager.h"
#include "src/core/services/UpgradeManager.h"
#include "src/items/model/AAbilityConfig.h"
#include "src/items/model/BarrierConfig.h"
#include "src/items/model/IAbilityController.h"
#include "src/items/model/ItemsData.h"
#include "src/items/model/ItemsManager.h"
#include "src/items/model/LaserBeamConfig.h"
#include "src/items/model/ShockWaveConfig.h"
#include "src/items/model/TurretConfig.h"

#include "src/frameworks/injection/ContainerRegistry.h"
#include "src/frameworks/injection/DiContainer.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/ItemSignals.h"

#include "platform/core/Runtime.h"
#include "platform/publisher/RecordingPublisher.h"
#include "platform/storage/MemoryKeyValueStore.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game::Items::Testing
{

class FakeLevels final : public Platform::Object, public Stats::IAnalyticsLevelSource
{
public:
    std::int32_t GetCurrentLevelNum() const override { return 12; }
    Stats::LevelAttemptFacts GetLevelAttemptFacts() const override { return {}; }
};

/// Answers only what the items read of an ability: its type and its configuration.
class FakeAbilityController final : public Platform::Object, public Ability::IAbilityController
{
public:
    // The configuration is kept by reference, so it must outlive the controller and is not copied
    // here.
    FakeAbilityController(Ability::AbilityType type, const Ability::AAbilityConfig& config) : m_type(type), m_config(config) {}

    void Init() override {}
    void LoadAndInitTemplates(Platform::Transform&) override {}
    void Refresh() override {}
    Ability::AbilityType Type() const override { return m_type; }
    Ability::AbilityActivateType ActivateType() const override { return Ability::AbilityActivateType::Charge; }
    const Ability::AAbilityConfig& Config() const override { return m_config; }
    void StartAbility(std::function<void()>) override {}
    void StopAbility() override {}
    // The co_return makes this a coroutine that ends on its first resume, without calling the
    // callback.
    Platform::Routine TimeoutRoutine(std::function<void()>) override { co_return; }
    float GetChargeTime() override { return 0.0f; }
    float GetCurrentTierBallValueMultiplier() override { return 0.0f; }

private:
    Ability::AbilityType m_type;
    const Ability::AAbilityConfig& m_config;
};

class ItemsRig
{
public:
    ItemsRig()
    {
        // The cache is reached through static calls, so it is not tied to one rig. It is cleared
        // here and in the destructor to keep one test's configuration from reaching the next.
        Config::RemoteConfigs::ResetCacheForTests();
        runtime.SetService<Platform::KeyValueStore>(&store);
        runtime.SetService<Platform::PublisherService>(&publisher);
        // The listener belongs to the rig and the hub is not rebuilt by Start, so Changes keeps
        // growing across a Restart.
        hub.Get<Signals::ChangeCurrentItem>().AddListener(this, [this](ItemType type) { Changes.push_back(type); });
    }
    ~ItemsRig()
    {
        // Changes is declared last and so destroyed first. Removing the listener now keeps a
        // signal raised during the rest of the teardown from writing into a dead vector.
        hub.RemoveAllListeners(this);
        Config::RemoteConfigs::ResetCacheForTests();
    }

    /// Binds, injects and starts the services; remote texts set on the publisher before count for the run.
    void Start()
    {
        using Ability::AbilityType;
        controllers.clear();
        // The configurations are asked for here and not in the constructor, which is what lets a
        // test set remote texts in between.
        controllers.push_back(std::make_unique<FakeAbilityController>(
            AbilityType::ShockWave, Config::RemoteConfigs::GetItemOrDefault<Ability::ShockWaveConfig>()));
        controllers.push_back(std::make_unique<FakeAbilityController>(
            AbilityType::Barrier, Config::RemoteConfigs::GetItemOrDefault<Ability::BarrierConfig>()));
        controllers.push_back(std::make_unique<FakeAbilityController>(
            AbilityType::Laser, Config::RemoteConfigs::GetItemOrDefault<Ability::LaserBeamConfig>()));
        controllers.push_back(std::make_unique<FakeAbilityController>(
            AbilityType::Turret, Config::RemoteConfigs::GetItemOrDefault<Ability::TurretConfig>()));

        container = std::make_unique<Kestrane::InjectionFramework::DiContainer>();
        playerData = std::make_unique<Data::PlayerDataManager>();
        analytics = std::make_unique<Stats::AnalyticsManager>();
        items = std::make_unique<ItemsManager>();
        // Each object is registered before the first Inject below, so injection can resolve any of
        // them whatever their order in this list.
        std::vector<Platform::Object*> bound{&hub,          &levels,         &score,          &configManager, &upgrades,
                                             playerData.get(), &remoteConfigs, analytics.get(), items.get()};
        for (const auto& controller : controllers)
            bound.push_back(controller.get());
        using Kestrane::InjectionFramework::ContainerRegistry;
        for (Platform::Object* object : bound)
            container->RegisterInstance(ContainerRegistry(*object));
        container->Inject(analytics.get());
        container->Inject(items.get());
        // Remote configuration is initialised ahead of the items, so that it is in place when the
        // items manager sets itself up.
        remoteConfigs.Init();
        items->Init();
    }

    /// A new run on the same storage: what was not flushed is lost, and remote configuration is fetched again.
    void Restart()
    {
        // Unflushed writes must go before Start makes a new player data manager, or the new run
        // could read text that a real restart would have lost.
        store.DropUnflushed();
        Config::RemoteConfigs::ResetCacheForTests();
        Start();
    }

    // Start replaces the player data manager, so take this reference again after a Restart.
    ItemsData& Record() { return playerData->Get<ItemsData>(); }
    // Reads the text in the store and not the live record, so a change made in memory shows here
    // once it has been saved.
    std::string Stored() const { return store.GetString(Data::PlayerDataManager::KeyOf<ItemsData>()); }
    void Seed(std::string text) { store.Seed(Data::PlayerDataManager::KeyOf<ItemsData>(), std::move(text)); }
    void SetLevel(std::int32_t level) { playerData->Get<Data::LevelData>().Level = level; }

    // Members are destroyed in reverse order: the items manager goes before analytics, player
    // data, the container and the hub, and the runtime goes last.
    Platform::Runtime runtime;
    Platform::MemoryKeyValueStore store;
    Platform::RecordingPublisher publisher;
    Kestrane::SignalHub::SignalHub hub;
    FakeLevels levels;
    Scores::ScoreManager score;         // bound, never started: the analytics events read only the level
    Config::ConfigManager configManager;
    Upgrades::UpgradeManager upgrades;
    Config::RemoteConfigsManager remoteConfigs;
    std::vector<std::unique_ptr<FakeAbilityController>> controllers;
    std::unique_ptr<Kestrane::InjectionFramework::DiContainer> container;
    std::unique_ptr<Data::PlayerDataManager> playerData;
    std::unique_ptr<Stats::AnalyticsManager> analytics;
    std::unique_ptr<ItemsManager> items;
    std::vector<ItemType> Changes;  // every ChangeCurrentItem, in order
};

}  // namespace Game::Items::Testing
