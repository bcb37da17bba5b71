#pragma once

// The saved-data services wired as the game installer wires them, over an in-memory store that survives
// "restarts" (a new manager and migration on the same store).

#include "src/core/data/DataMigration.h"
#include "src/core/data/ILanguageChangeReporter.h"
#include "src/core/data/ISkinCollection.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/SavedData.h"

#include "src/frameworks/injection/ContainerRegistry.h"
#include "src/frameworks/injection/DiContainer.h"

#include "platform/core/Runtime.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/MemoryKeyValueStore.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Data::Testing
{

class FakeSkinCollection final : public Platform::Object, public ISkinCollection
{
public:
    FakeSkinCollection(SkinType type, std::vector<SkinCollectionEntry> entries) : m_type(type), m_entries(std::move(entries)) {}
    SkinType GetCollectionType() const override { return m_type; }
    std::vector<SkinCollectionEntry> GetCollectionEntries() const override { return m_entries; }

private:
    SkinType m_type;
    std::vector<SkinCollectionEntry> m_entries;
};

class RecordingLanguageReporter final : public Platform::Object, public ILanguageChangeReporter
{
public:
    void ChangeLanguage(const std::string& languageCode) override { Codes.push_back(languageCode); }
    std::vector<std::string> Codes;
};

/// An envelope as the earlier generation wrote it, around the payload's JSON text.
inline std::string Envelope(std::string_view payloadJson)
{
    SavedData envelope;
    envelope.data = SavedData::Encode(payloadJson);
    envelope.check = SavedData::CreateCheck(envelope.data);
    return Platform::JsonRecord::ToText(envelope);
}

class PlayerDataRig
{
public:
    PlayerDataRig()
        : themes(SkinType::ThemeSkin, {{0, "ThemeMountain"}, {1, "ThemeVolcano"}, {2, "ThemeEaster"}, {3, "ThemeSpace"}, {4, "ThemeNeon"}}),
          cannons(SkinType::CannonSkin, {{0, "Cannon_Default"}, {1, "Cannon_Tank"}, {2, "Cannon_Rocket"}})
    {
        runtime.SetService<Platform::KeyValueStore>(&store);
        Wire();
    }

    /// Binds and injects like the installer, then starts the player data (loading and migrations).
    void Start() { manager->Init(); }

    /// A new run of the game on the same storage; anything not flushed is lost, as in a crash.
    void Restart()
    {
        store.DropUnflushed();
        Wire();
        Start();
    }

    template <class T>
    std::string Stored() const
    {
        return store.GetString(PlayerDataManager::KeyOf<T>());
    }

    Platform::Runtime runtime;
    Platform::MemoryKeyValueStore store;
    FakeSkinCollection themes;
    FakeSkinCollection cannons;
    RecordingLanguageReporter languages;
    std::unique_ptr<Kestrane::InjectionFramework::DiContainer> container;
    std::unique_ptr<PlayerDataManager> manager;
    std::unique_ptr<DataMigration> migration;

private:
    void Wire()
    {
        container = std::make_unique<Kestrane::InjectionFramework::DiContainer>();
        manager = std::make_unique<PlayerDataManager>();
        migration = std::make_unique<DataMigration>();
        using Kestrane::InjectionFramework::ContainerRegistry;
        for (Platform::Object* object : std::vector<Platform::Object*>{manager.get(), migration.get(), &themes, &cannons, &languages})
            container->RegisterInstance(ContainerRegistry(*object));
        container->Inject(manager.get());
        container->Inject(migration.get());
    }
};

}  // namespace Game::Data::Testing
