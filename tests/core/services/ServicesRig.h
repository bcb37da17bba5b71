#pragma once

// The wallet, score, statistics and upgrade services wired as the game installer wires them (binding
// order, one injection pass, then Init in order), over an in-memory store, a fixed wall clock, the
// recording publisher and the null audio device. Collaborators of higher layers are small fakes.

#include "src/core/config/ConfigManager.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/services/IAbilityBallMultiplier.h"
#include "src/core/services/IEquippedItemStats.h"
#include "src/core/services/IItemTransactionReporter.h"
#include "src/core/services/ITextTranslator.h"
#include "src/core/services/InventoryManager.h"
#include "src/core/services/PlayerStatsManager.h"
#include "src/core/services/ScoreManager.h"
#include "src/core/services/StatManager.h"
#include "src/core/services/UpgradeManager.h"
#include "src/core/time/GameTime.h"

#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/ContainerRegistry.h"
#include "src/frameworks/injection/DiContainer.h"
#include "src/frameworks/pooling/SceneObjectPool.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/util/IdGenerator.h"

#include "platform/audio/NullAudioDevice.h"
#include "platform/core/DateTime.h"
#include "platform/core/FixedWallClock.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/publisher/RecordingPublisher.h"
#include "platform/storage/MemoryKeyValueStore.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Game::Testing
{

struct RecordedTransaction
{
    Platform::TransactionType Direction;
    Utils::SuperNumber Amount;
    Utils::SuperNumber Balance;
    Platform::ItemType Type;
    Data::InventoryType ItemName;
    Inventory::ItemPlacement Placement;
    Stats::IItemTransactionReporter::Currency Currency;
    bool HasContext;
};

class RecordingTransactions final : public Platform::Object, public Stats::IItemTransactionReporter
{
public:
    void SendItemTransaction(Platform::TransactionType transactionType, const Utils::SuperNumber& amount,
                             const Utils::SuperNumber& balance, Platform::ItemType itemType, Data::InventoryType itemName,
                             Inventory::ItemPlacement placement, Currency currency,
                             const Platform::AnalyticsProperties* eventContextProperties) override
    {
        Sent.push_back({transactionType, amount, balance, itemType, itemName, placement, currency, eventContextProperties != nullptr});
    }
    std::vector<RecordedTransaction> Sent;
};

class FakeTranslator final : public Platform::Object, public Utils::ITextTranslator
{
public:
    std::string Translate(std::string_view key) const override
    {
        const auto found = Texts.find(std::string(key));
        return found != Texts.end() ? found->second : std::string(key);
    }
    std::map<std::string, std::string> Texts;
};

class FakeItems final : public Platform::Object, public PlayerStats::IEquippedItemStats
{
public:
    float GetEquippedAttackStats() override { return Attack; }
    float Attack = 0.0f;
};

class FakeAbilities final : public Platform::Object, public PlayerStats::IAbilityBallMultiplier
{
public:
    float GetCurrentAbilityBallMultiplier() override { return Multiplier; }
    float Multiplier = 0.0f;
};

// Every clip the services play, with no repeat interval and no cap on copies (tests run no frames, so
// nothing finishes playing), so each start is recorded.
inline constexpr const char* ServicesAudioDatabase = R"({
  "InitialAudioPoolSize": 4,
  "audioList": [
    {"Clip": "Button", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}},
    {"Clip": "Upgrade", "MaxCount": 0, "Recipe": {"Layers": [{"Duration": 0.05}]}}
  ]
})";

inline Platform::DateTime At(int year, int month, int day, int hour = 12, int minute = 0, int second = 0)
{
    return *Platform::DateTime::FromParts(year, month, day, hour, minute, second, 0);
}

class ServicesRig
{
public:
    ServicesRig()
    {
        Config::RemoteConfigs::ResetCacheForTests();
        Kestrane::ObjectPooling::SceneObjectPool::ResetForTests();
        Kestrane::Utility::IdGeneration::IdGenerator::Reset();
        runtime.SetService<Platform::KeyValueStore>(&store);
        runtime.SetService<Platform::PublisherService>(&publisher);
        runtime.SetService<Platform::WallClock>(&clock);
        runtime.SetService<Platform::AudioDevice>(&audioDevice);
        runtime.GetResources().RegisterText(Kestrane::AudioFramework::AudioManager::AudioResourceName, ServicesAudioDatabase);
        Platform::Scene& persistent = runtime.Scenes().GetPersistentScene();
        gameTime = &persistent.CreateObject("GameTime").AddComponent<Utils::GameTime>();
        audio = &persistent.CreateObject("Audio Manager").AddComponent<Kestrane::AudioFramework::AudioManager>();
        audio->Init();
        audio->TurnOnSounds();
        SetNow(At(2024, 3, 5));
    }
    ~ServicesRig()
    {
        // These die before the runtime, whose scenes go last: a component that reaches one while it is
        // destroyed must find none rather than a dead one.
        runtime.SetService<Platform::PublisherService>(nullptr);
        runtime.SetService<Platform::KeyValueStore>(nullptr);
        runtime.SetService<Platform::WallClock>(nullptr);
        runtime.SetService<Platform::AudioDevice>(nullptr);
        Config::RemoteConfigs::ResetCacheForTests();
    }

    /// Binds, injects and starts the services in the installer's order; register optional fakes first.
    void Start()
    {
        using Kestrane::InjectionFramework::ContainerRegistry;
        const std::vector<Platform::Object*> bound{&hub, gameTime, audio, itemTransactionReporter, &configManager,
                                                   &remoteConfigs, &playerData, &score, &inventory, &playerStats,
                                                   &upgrades, &stats};
        for (Platform::Object* object : bound)
            container.RegisterInstance(ContainerRegistry(*object));
        for (Platform::Object* object : optional)
            container.RegisterInstance(ContainerRegistry(*object));
        for (Platform::Object* object : std::vector<Platform::Object*>{&score, &inventory, &playerStats, &upgrades, &stats})
            container.Inject(object);
        remoteConfigs.Init();
        score.Init();
        inventory.Init();
        playerStats.Init();
        upgrades.Init();
        stats.Init();
    }

    void AddOptional(Platform::Object& object) { optional.push_back(&object); }

    /// Moves the device clock, which the game clock reads while there is no network time.
    void SetNow(Platform::DateTime utc)
    {
        clock.SetUtcNow(utc);
        gameTime->SyncTime();
    }
    void AdvanceRealSeconds(double seconds) { runtime.GetClock().AdvanceRealTime(seconds); }

    Platform::Runtime runtime;
    Platform::MemoryKeyValueStore store;
    Platform::RecordingPublisher publisher;
    Platform::FixedWallClock clock;
    Platform::NullAudioDevice audioDevice;
    Kestrane::InjectionFramework::DiContainer container;
    Kestrane::SignalHub::SignalHub hub;
    RecordingTransactions analytics;
    /// What the wallet reports to; a test may bind the real analytics manager here before Start.
    Platform::Object* itemTransactionReporter = &analytics;
    Config::ConfigManager configManager;  // not started: the built-in defaults
    Config::RemoteConfigsManager remoteConfigs;
    Data::PlayerDataManager playerData;   // records load on first use
    Scores::ScoreManager score;
    Inventory::InventoryManager inventory;
    PlayerStats::PlayerStatsManager playerStats;
    Upgrades::UpgradeManager upgrades;
    Stats::StatManager stats;
    Utils::GameTime* gameTime = nullptr;
    Kestrane::AudioFramework::AudioManager* audio = nullptr;

private:
    std::vector<Platform::Object*> optional;
};

}  // namespace Game::Testing
