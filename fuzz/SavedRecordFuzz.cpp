// The saved records as the game loads them: any text under a record's key must load (or be set aside)
// without a crash, and what loads must save and load again to the same text.

#include "fuzz/FuzzQuiet.h"

#include "src/core/data/InventorySuperData.h"
#include "src/core/data/LevelData.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/data/SettingsData.h"
#include "src/core/data/SkinData.h"
#include "src/core/data/StatData.h"
#include "src/core/data/UnlockedThemesData.h"
#include "src/core/data/UpgradeData.h"

#include "platform/core/Runtime.h"
#include "platform/storage/JsonRecord.h"
#include "platform/storage/MemoryKeyValueStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{

using Game::Data::PlayerDataManager;

struct World
{
    World() { runtime.SetService<Platform::KeyValueStore>(&store); }
    Platform::Runtime runtime;
    Platform::MemoryKeyValueStore store;
};

template <class T>
void LoadAndRoundTrip(World& world, const std::string& text)
{
    const std::string key = PlayerDataManager::KeyOf<T>();
    world.store.Seed(key, text);
    PlayerDataManager manager;
    const std::string saved = Platform::JsonRecord::ToText(manager.Get<T>());
    Platform::JsonResult<T> again = Platform::JsonRecord::FromText<T>(saved);
    if (!again.HasValue() || Platform::JsonRecord::ToText(again.Value) != saved)
        std::abort();  // a record the game saved does not read back as itself
    world.store.Seed(key, std::string());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    OrbBurst::Fuzz::QuietLogs();
    static World world;
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 7)
    {
    case 0: LoadAndRoundTrip<Game::Data::LevelData>(world, text); break;
    case 1: LoadAndRoundTrip<Game::Data::InventorySuperData>(world, text); break;
    case 2: LoadAndRoundTrip<Game::Data::SettingsData>(world, text); break;
    case 3: LoadAndRoundTrip<Game::Data::SkinData>(world, text); break;
    case 4: LoadAndRoundTrip<Game::Data::StatData>(world, text); break;
    case 5: LoadAndRoundTrip<Game::Data::UnlockedThemesData>(world, text); break;
    default: LoadAndRoundTrip<Game::Data::UpgradeData>(world, text); break;
    }
    return 0;
}
