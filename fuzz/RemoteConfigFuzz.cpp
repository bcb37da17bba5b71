// The remote configuration as the game reads it: any delivered text, single-quoted or not, gives either
// the record it describes or the built-in one, and the nested rule texts of the weapon table read the same.

#include "fuzz/FuzzQuiet.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/GameCoreConfig.h"
#include "src/core/config/LevelGameCoreConfig.h"
#include "src/core/config/LevelsPresetsConfig.h"
#include "src/core/config/PowerUpDropsConfig.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/config/weapons/BulletHitEffectConfig.h"
#include "src/core/config/weapons/BulletsConfig.h"
#include "src/core/config/weapons/DamageMultiplierWeaponChargeEffectConfig.h"
#include "src/core/config/weapons/HitAccuracyWeaponRefillConfig.h"
#include "src/core/config/weapons/WeaponsConfig.h"
#include "src/core/services/AdsConfig.h"
#include "src/items/weapons/config/JsonConvertConfigSource.h"

#include "platform/core/Runtime.h"
#include "platform/core/TypeName.h"
#include "platform/publisher/RecordingPublisher.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{

using Game::Config::RemoteConfigs;

// The publisher is registered by address, so the runtime and the publisher must live side by side
// for as long as either is used.
struct World
{
    World() { runtime.SetService<Platform::PublisherService>(&publisher); }
    Platform::Runtime runtime;
    Platform::RecordingPublisher publisher;
};

// Puts the text where the game looks for a remote record, under the type's short name, reads it
// back through RemoteConfigs and then undoes each step, so that one input cannot influence the
// next.
template <class T>
void Deliver(World& world, const std::string& text)
{
    // Must come before the read, or a record cached by an earlier input could answer in place of
    // this text.
    RemoteConfigs::ResetCacheForTests();
    world.publisher.SetRemoteConfigText(Platform::TypeName::Short<T>(), text);
    (void)RemoteConfigs::GetItemOrDefault<T>();
    // Nothing parsed from this text may stay cached once the call ends.
    RemoteConfigs::ResetCacheForTests();
    // The publisher keeps every call; a run that left memory behind would look like a leak.
    world.publisher.ClearRemoteConfigText(Platform::TypeName::Short<T>());
    world.publisher.ClearCalls();
}

// Parses a nested rule text directly with a fresh source, so this path needs neither the publisher
// nor the cache.
template <class T>
void ReadRule(const std::string& text)
{
    Game::Items::Weapon::Config::JsonConvertConfigSource source;
    (void)source.Get<T>(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    OrbBurst::Fuzz::QuietLogs();
    // Built on the first call and shared by later ones, which is why Deliver has to clean up after
    // itself.
    static World world;
    if (size == 0)
        return 0;
    namespace Weapon = Game::Items::Weapon::Config;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The first byte picks the reader and the rest is its text: byte 19 gives 19 % 11 = 8, a rule
    // read. A new case needs a larger modulus, which also changes the reader that existing inputs
    // reach.
    switch (data[0] % 11)
    {
    case 0: Deliver<Weapon::WeaponsConfig>(world, text); break;
    case 1: Deliver<Weapon::BulletsConfig>(world, text); break;
    case 2: Deliver<Game::Config::GameCoreConfig>(world, text); break;
    case 3: Deliver<Game::Config::LevelGameCoreConfig>(world, text); break;
    case 4: Deliver<Game::Config::LevelsPresetsConfig>(world, text); break;
    case 5: Deliver<Game::Config::PowerUpDropsConfig>(world, text); break;
    case 6: Deliver<Game::Config::CannonHealthConfig>(world, text); break;
    case 7: Deliver<Game::Ads::AdsConfig>(world, text); break;
    case 8: ReadRule<Weapon::DamageMultiplierWeaponChargeEffectConfig>(text); break;
    case 9: ReadRule<Weapon::HitAccuracyWeaponRefillConfig>(text); break;
    default: ReadRule<Game::Items::Weapon::Bullet::BulletHitEffectConfig>(text); break;
    }
    return 0;
}
