/*
 * Sets up a fired cannon bullet and works out the colour that shows its value. Init takes a pooled
 * bullet through its whole set-up in one call, from identity and flight data to hit state and
 * tint. The tint comes from ValueColor, which turns the value into a hue and passes it to
 * ColorFromHSL.
 */
#include "src/items/weapons/bullets/DefaultBullet.h"

#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"

#include <cmath>

namespace Game::Items::Weapon::Bullet
{
namespace
{
constexpr float ValueHueStep = 0.1f;    // one turn of the hue circle per 10 points
constexpr float ValueHueOffset = 0.2f;  // so that 8 lands on red
constexpr float ValueSaturation = 0.7f;
constexpr float ValueLightness = 0.5f;
}  // namespace

void DefaultBullet::Init(std::int32_t id, std::int64_t value, float sourcePosX, float targetPosX, float angle,
                         float scale, float colliderSize)
{
    Id = id;
    SetInstanceId(id);
    SetValue(value);
    SourcePosX = sourcePosX;
    TargetPosX = targetPosX;
    Angle = angle;

    // The cosine and sine measure from the x axis, so 90 degrees are added: angle 0 gives (0, 1),
    // angle 90 gives (-1, 0).
    const float radians = (angle + 90.0f) * Platform::Mathf::Deg2Rad;
    Direction = {std::cos(radians), std::sin(radians)};
    GetTransform().SetRotation(Platform::Quaternion::AngleAxis(angle, Platform::Vector3::Forward()));
    GetTransform().SetLocalScale({scale, scale, scale});
    if (boxTrigger != nullptr)
        boxTrigger->SetSize({colliderSize, colliderSize});

    SetIsAlive(true);
    ClearHits();

    if (blankSprite != nullptr)
        blankSprite->SetColor(ValueColor(value));
}

Platform::Color DefaultBullet::ValueColor(std::int64_t value)
{
    if (value <= 1)
        return Platform::Color::White();
    // Only the fraction of the turns counts: 2 and 12 both give hue 0.4, hence the same green.
    const float turns = static_cast<float>(value) * ValueHueStep + ValueHueOffset;
    const float hue = turns - std::floor(turns);
    return ColorFromHSL(hue, ValueSaturation, ValueLightness);
}

Platform::Color DefaultBullet::ColorFromHSL(float hue, float saturation, float lightness, float alpha)
{
    // Reduced in double precision: at 100000 a float keeps only 1/128 of the hue.
    const double reduced = std::fmod(static_cast<double>(hue) + 100000.0, 1.0);
    // fmod keeps the sign of its input, so a negative remainder moves up by one turn; an infinite
    // or NaN hue becomes 0.
    const double h = !std::isfinite(reduced) ? 0.0 : reduced < 0.0 ? reduced + 1.0 : reduced;
    const float v = lightness <= 0.5f ? lightness * (1.0f + saturation) : lightness + saturation - lightness * saturation;
    // Negated so that NaN ends here too; the division by v below needs a positive v.
    if (!(v > 0.0f))
        return {lightness, lightness, lightness, alpha};

    const float m = 2.0f * lightness - v;
    // Hue 0.4 gives 2.4: sextant 2, fraction 0.4. With saturation 0.7 and lightness 0.5, v is
    // 0.85, m 0.15 and mid1 0.43, so the colour is (0.15, 0.85, 0.43).
    const double scaled = h * 6.0;
    int sextant = static_cast<int>(std::floor(scaled));
    const float fraction = static_cast<float>(scaled - sextant);
    sextant %= 6;
    const float vsf = v * ((v - m) / v) * fraction;
    const float mid1 = m + vsf;
    const float mid2 = v - vsf;
    switch (sextant)
    {
        case 0: return {v, mid1, m, alpha};
        case 1: return {mid2, v, m, alpha};
        case 2: return {m, v, mid1, alpha};
        case 3: return {m, mid2, v, alpha};
        case 4: return {mid1, m, v, alpha};
        default: return {v, m, mid2, alpha};
    }
}

}  // namespace Game::Items::Weapon::Bullet
