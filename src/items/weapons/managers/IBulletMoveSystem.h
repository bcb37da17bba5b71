#pragma once

#include <string_view>

namespace Game::Items::Weapon::Bullet
{
class IBullet;
}

namespace Game::Items::Weapon::BulletManager
{

/// Moves a table bullet for one frame by the rules of its move mode; `configText` is the mode's nested
/// JSON (parsed once per distinct text).
class IBulletMoveSystem
{
public:
    virtual ~IBulletMoveSystem() = default;
    virtual void ProcessBullet(Bullet::IBullet& bullet, float timeDelta, std::string_view configText) = 0;
};

}  // namespace Game::Items::Weapon::BulletManager
