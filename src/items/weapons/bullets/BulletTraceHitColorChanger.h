#pragma once

#include "src/items/weapons/bullets/BulletEvent.h"

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Platform
{
class TrailRenderer;
}

namespace Game::Items::Weapon::Bullet
{

class BaseBullet;

/// Tints a bullet's trail a little further at every ball it hits, so a piercing shot shows how much it
/// went through; a bullet taken from its pool starts with the trail colours of its template again.
class BulletTraceHitColorChanger final : public Platform::Component
{
public:
    // Set by the template; both on the bullet's own object tree.
    BaseBullet* bullet = nullptr;
    Platform::TrailRenderer* trail = nullptr;
    Platform::Color startColorMultiplier{0.25f, 1.0f, 0.25f, 5.0f};
    Platform::Color endColorMultiplier{0.25f, 1.0f, 0.25f, 5.0f};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHit();

    Platform::Color startColor;
    Platform::Color endColor;
    BulletEvent::Token hitToken = 0;
};

}  // namespace Game::Items::Weapon::Bullet
