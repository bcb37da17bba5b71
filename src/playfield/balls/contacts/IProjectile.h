#pragma once

#include <cstdint>

namespace Game::Ball
{

/// A damaging spawned object (a rotary saw blade) on the projectile layer, as a touching ball sees it;
/// the spawn objects of the items layer implement it on their blade components.
class IProjectile
{
public:
    virtual ~IProjectile() = default;

    /// Whether this step of a lasting contact deals damage; a saw grants it once per its cooldown of game
    /// time and remembers when.
    virtual bool CanDamage() = 0;
    /// The damage of a granted step; a saw carries the fraction below a whole point to its next step.
    virtual float Damage() = 0;
    /// A ball that starts touching passes its whole current value.
    virtual void OnDamage(std::int64_t damage) = 0;
};

}  // namespace Game::Ball
