#pragma once

#include "src/playfield/cannon/CannonEvent.h"
#include "src/playfield/cannon/CannonType.h"

#include <cstdint>

namespace Game::Cannon
{

/// A cannon's role, place and health. It belongs to its cannon (the turret makes its own) and is handed
/// around by pointer, so it is not copied: subscribers of OnHealthChanged hold on to this one.
class CannonModel
{
public:
    CannonModel(CannonType type, std::int32_t id, float healthValue);
    CannonModel(const CannonModel&) = delete;
    CannonModel& operator=(const CannonModel&) = delete;

    CannonType Type = CannonType::Main;
    std::int32_t Id = 0;  // place in the manager's cannon list (0: the main cannon); 100 for the turret
    bool IsHit = false;   // a ball ended the run on this cannon; freezes its movement and contacts

    /// Old health, new health, full health; raised by SetHealth.
    CannonEvent<float, float, float> OnHealthChanged;

    float FullHealth() const { return fullHealth; }
    void SetFullHealth(float value) { fullHealth = value; }
    float Health() const { return health; }
    /// Ignores a value equal to the current health; otherwise stores it clamped to 0..full health, writes
    /// a debug line and raises OnHealthChanged. The test is on the requested value, so asking for -1 at 0
    /// health still raises (0, 0, full).
    void SetHealth(float value);
    bool IsDamaged() const { return fullHealth > health; }

    /// Adds full health x `healthRatio`: through SetHealth when `useEvent`, else stored as it is (not
    /// clamped, no event).
    void RestoreHealth(float healthRatio, bool useEvent);

private:
    float fullHealth = 0.0f;
    float health = 0.0f;
};

}  // namespace Game::Cannon
