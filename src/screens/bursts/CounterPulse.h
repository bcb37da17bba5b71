#pragma once

#include "platform/core/Math.h"
#include "platform/core/WeakRef.h"

namespace Platform
{
class SceneObject;
}

namespace Game::Fx
{

/// The little swell of a currency icon as reward pictures land on it: each arrival kicks a damped spring
/// on the icon's scale, so one coin gives one bounce and a stream keeps the icon puffed up until the last
/// one has landed. The icon returns exactly to the scale it had before the first kick.
class CounterPulse final
{
public:
    static constexpr float KickSpeed = 5.0f;   // scale fraction per second added by one arrival
    static constexpr float MaxSwell = 0.3f;    // the icon never grows past 1.3 of its rest scale
    static constexpr float Stiffness = 420.0f; // per second squared
    static constexpr float Damping = 22.0f;    // per second

    void Kick(Platform::SceneObject& icon);
    /// Real seconds: the counters belong to the interface, which never slows down with play.
    void Step(float seconds);
    /// Puts the icon back at its rest scale at once.
    void Stop();

    bool IsActive() const { return active; }
    /// Offset from the rest scale, as a fraction of it.
    float Swell() const { return offset; }

private:
    void Apply() const;

    Platform::WeakRef<Platform::SceneObject> icon;
    Platform::Vector3 restScale = Platform::Vector3::One();
    float offset = 0.0f;
    float velocity = 0.0f;
    bool active = false;
};

}  // namespace Game::Fx
