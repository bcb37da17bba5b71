#pragma once

#include "src/frameworks/signals/ASignal.h"
#include "src/frameworks/signals/catalogue/SignalPayloads.h"

// Signals of the weapons and their bullets.
namespace Game::Signals
{

/// A custom-weapon bullet was destroyed.
class BulletDestroyedSignal final : public Kestrane::SignalHub::ASignal<Items::Weapon::Bullet::IBullet*> {};

/// A bullet hit a ball.
class BulletHitSignal final : public Kestrane::SignalHub::ASignal<const Bullets::BulletHitInfo&> {};

/// A custom-weapon bullet was created.
class BulletSpawnSignal final : public Kestrane::SignalHub::ASignal<Items::Weapon::Bullet::IBullet*> {};

/// A weapon's "new" badge was seen in the items tab.
class WeaponChangedSignal final : public Kestrane::SignalHub::ASignal<> {};

}  // namespace Game::Signals
