/*
 * Tints a bullet's trail a step further on each hit, and on every enable puts back the colours
 * captured in Awake, so a reused bullet starts untinted.
 */
#include "src/items/weapons/bullets/BulletTraceHitColorChanger.h"

#include "src/items/weapons/bullets/BaseBullet.h"

#include "platform/render/SpriteShape.h"
#include "platform/render/TrailRenderer.h"

namespace Game::Items::Weapon::Bullet
{

void BulletTraceHitColorChanger::Awake()
{
    if (trail == nullptr)
        return;
    startColor = trail->GetStartColor();
    endColor = trail->GetEndColor();
}

void BulletTraceHitColorChanger::OnEnable()
{
    if (trail != nullptr)
    {
        trail->SetStartColor(startColor);
        trail->SetEndColor(endColor);
    }
    // Token 0 means not subscribed, as BulletEvent numbers from 1; the check prevents a second
    // listener.
    if (bullet != nullptr && hitToken == 0)
        hitToken = bullet->OnHit.AddListener([this] { OnHit(); });
}

void BulletTraceHitColorChanger::OnDisable()
{
    if (bullet != nullptr && hitToken != 0)
        bullet->OnHit.RemoveListener(hitToken);
    hitToken = 0;
}

void BulletTraceHitColorChanger::OnHit()
{
    if (trail == nullptr)
        return;
    // Starts from the current colour, not the captured one, so successive hits compound.
    trail->SetStartColor(Platform::MultiplyColors(trail->GetStartColor(), startColorMultiplier));
    trail->SetEndColor(Platform::MultiplyColors(trail->GetEndColor(), endColorMultiplier));
}

}  // namespace Game::Items::Weapon::Bullet
