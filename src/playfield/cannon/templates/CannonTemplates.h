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
///                       Animator (states "Idle" and "Fire": the default barrel kicks and the flash shows)
///       View            CannonView and CannonExplodeController; a satellite shrinks it to three quarters
///         Shadow        a soft ellipse on the floor
///         Weapons       WeaponViewController: one BaseWeaponView per gun, only one shown
///           weapon_view_default   Barrel (with its Flash, hidden unless firing) and FireAnchor
///           weapon_view_minigun, _bfg, _shotgun, _saw   Gun (kicked by the view's Animator), FireAnchor
///         Treads        TrackView: Links running round the Band, Wheel0..Wheel3 (WheelView)
///         Hull, Turret
///         Shield        CannonShieldController: three shells, hidden until raised, and their ShieldBurst
///         Pieces        the break-up's rigid pieces, hidden until the cannon explodes
///         BulletAnchor  at the muzzle: bullets start here, the missile launchers hang here
///         HitArea       CannonHitController with the cannon's trigger box, layer "Cannon"
///       HealthBar       CannonHealthView on a canvas in the world, above the cannon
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
