#pragma once

#include "src/items/weapons/bullets/BaseBullet.h"

#include "platform/core/Math.h"

#include <cstdint>

namespace Platform
{
class BoxCollider;
class SpriteRenderer;
}  // namespace Platform

namespace Game::Items::Weapon::Bullet
{

/// The default cannon's bullet: a row bullet that fans out sideways from the fire anchor to its place in
/// the row, or a split bullet that flies off at an angle. Its colour shows its value. It has no table
/// entry, so it never pushes balls and has no hit effects.
class DefaultBullet final : public BaseBullet
{
public:
    // Set by the template.
    Platform::BoxCollider* boxTrigger = nullptr;
    /// Takes the value colour; may be absent.
    Platform::SpriteRenderer* blankSprite = nullptr;

    std::int32_t Id = 0;
    float SourcePosX = 0.0f;
    float TargetPosX = 0.0f;
    float Angle = 0.0f;  // degrees, 0 straight up, positive turns left
    Platform::Vector2 Direction{0.0f, 1.0f};

    void Init(std::int32_t id, std::int64_t value, float sourcePosX, float targetPosX, float angle, float scale,
              float colliderSize);

    /// White up to 1; above, the hue turns once around the circle every 10 points of value.
    static Platform::Color ValueColor(std::int64_t value);
    static Platform::Color ColorFromHSL(float hue, float saturation, float lightness, float alpha);
    static Platform::Color ColorFromHSL(float hue, float saturation, float lightness)
    {
        return ColorFromHSL(hue, saturation, lightness, 1.0f);
    }
};

}  // namespace Game::Items::Weapon::Bullet
