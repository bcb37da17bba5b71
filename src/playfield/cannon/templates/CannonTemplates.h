#pragma once

#include "src/playfield/cannon/templates/CannonLook.h"

#include <vector>

namespace Platform
{
class Resources;
}

namespace Game::Cannon
{

/// The builders of the cannon skin templates ("Cannons/" + template name), and their store pictures in the
/// shared sprite shape library. Every skin has the same parts:
///
///     Cannon_X          CannonController, CannonInputController, CannonFireController, WeaponsFireController,
///                       Animator (states "Idle" and "Fire": the barrel kicks and the flash shows)
///       Shadow          a soft ellipse on the floor
///       Barrel          the gun, pointing up
///         Flash         the muzzle flash, hidden unless firing
///       Treads          the band, with Wheel0..Wheel3 on it
///       Hull, Turret
///       BulletAnchor    at the muzzle: bullets start here, the missile launchers hang here
///       HitArea         CannonHitController with the cannon's trigger box, layer "Cannon"
///
/// Everything draws on the "Default" sorting layer, under the balls; the treads rest on the floor (y = 0).
class CannonTemplates final
{
public:
    CannonTemplates() = delete;

    static constexpr const char* SortingLayer = "Default";
    static constexpr const char* HitLayerName = "Cannon";

    /// The skins, in the collection's order.
    static const std::vector<CannonLook>& Looks();
    static void Register(Platform::Resources& resources);
};

}  // namespace Game::Cannon
