#pragma once

namespace Game::Drops
{

/// How long a drop of one template lies on the field before it blinks away.
struct LifetimeSettings
{
    bool OverrideDefaults = false;  // off: the tuning's DROP_LIFETIME with a 2-second blink
    bool DestroyByEarth = false;    // the countdown starts at the first floor bounce
    float TotalDuration = 5.0f;     // seconds of game time, blink included
    float DelayBeforeFade = 0.5f;   // seconds of blinking at the end
};

}  // namespace Game::Drops
