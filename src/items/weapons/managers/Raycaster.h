#pragma once

#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RayHit.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace Platform
{
class ContactWorld;
}

namespace Game::Items::Weapon::BulletManager
{

/// Ray casts against named collision layers into one buffer made up front, so a cast every frame
/// allocates nothing. The layer names are resolved at the first cast, when the contact world exists.
class Raycaster final
{
public:
    static constexpr std::size_t BufferSize = 50;

    /// The names must outlive the caster (the game passes its layer constants).
    explicit Raycaster(std::initializer_list<std::string_view> layerNames);

    /// The hits within `distance` along `direction`, nearest first; valid until the next cast. None
    /// without a contact world.
    std::span<const Platform::RayHit> CastAll(Platform::Vector2 origin, Platform::Vector2 direction, float distance);
    /// The nearest hit, when there is one.
    bool CastFirst(Platform::Vector2 origin, Platform::Vector2 direction, float distance, Platform::RayHit& hit);

private:
    /// The contact world, or null; the mask is built from it the first time there is one.
    const Platform::ContactWorld* ResolveMask();

    std::vector<std::string_view> layerNames;
    Platform::LayerMask mask;
    bool isResolved = false;
    std::array<Platform::RayHit, BufferSize> hits{};
};

}  // namespace Game::Items::Weapon::BulletManager
