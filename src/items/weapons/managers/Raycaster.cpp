/*
 * Casts rays through the contact world and hands back a view of the hits held in a member buffer.
 * Both casts go through ResolveMask, which turns the layer names into a mask once and reuses it
 * afterwards.
 */
#include "src/items/weapons/managers/Raycaster.h"

#include "platform/core/Runtime.h"
#include "platform/physics/ContactWorld.h"

namespace Game::Items::Weapon::BulletManager
{

Raycaster::Raycaster(std::initializer_list<std::string_view> layerNames) : layerNames(layerNames) {}

const Platform::ContactWorld* Raycaster::ResolveMask()
{
    const auto* world = Platform::Runtime::Current().TryGetService<Platform::ContactWorld>();
    // Without a world the flag stays false, so the next cast tries again instead of keeping an
    // empty mask.
    if (world == nullptr || isResolved)
        return world;
    for (std::string_view name : layerNames)
        mask = mask | Platform::LayerMask::Of(world->NameToLayer(name));
    isResolved = true;
    return world;
}

std::span<const Platform::RayHit> Raycaster::CastAll(Platform::Vector2 origin, Platform::Vector2 direction, float distance)
{
    const Platform::ContactWorld* world = ResolveMask();
    if (world == nullptr)
        return {};
    const int count = world->Raycast(origin, direction, distance, mask, hits);
    return std::span<const Platform::RayHit>(hits.data(), static_cast<std::size_t>(count));
}

bool Raycaster::CastFirst(Platform::Vector2 origin, Platform::Vector2 direction, float distance, Platform::RayHit& hit)
{
    const std::span<const Platform::RayHit> found = CastAll(origin, direction, distance);
    if (found.empty())
        return false;
    // Copied out, so it outlives the next cast; on a miss the caller's hit is left untouched.
    hit = found.front();
    return true;
}

}  // namespace Game::Items::Weapon::BulletManager
