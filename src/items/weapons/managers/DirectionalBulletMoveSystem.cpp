#include "src/items/weapons/managers/DirectionalBulletMoveSystem.h"

#include "src/core/config/Constants.h"
#include "src/playfield/balls/BallHitController.h"
#include "src/playfield/balls/contacts/IBullet.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/WeakRef.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"

#include <algorithm>
#include <array>
#include <span>

namespace Game::Items::Weapon::BulletManager
{
namespace
{
// Below this a lifetime counts as none: the bullet flies on until something else ends it.
constexpr float MinLimitedLifetime = 0.00001f;
}  // namespace

DirectionalBulletMoveSystem::DirectionalBulletMoveSystem(Config::IConfigSource& source)
    : configs(source), raycaster({::Game::Config::Constants::Layers::BALL})
{
}

void DirectionalBulletMoveSystem::ProcessBullet(Bullet::IBullet& bullet, float timeDelta, std::string_view configText)
{
    Platform::Transform* body = bullet.Body();
    if (!bullet.IsAlive() || body == nullptr)
        return;
    const float speed = configs.Get(configText).Speed;
    const Platform::Vector2 up = body->Up().XY();
    Platform::Vector2 move = up * (speed * timeDelta);

    const float lifetime = bullet.Lifetime();
    if (lifetime > MinLimitedLifetime)
    {
        // The bullet stops at the range its lifetime covers and waits there for its lifetime to end. A
        // bullet already past it (placed on a ball beyond) is not sent back.
        const float range = speed * lifetime;
        const float travelled = Platform::Vector2::Distance(bullet.SpawnPosition(), body->GetPosition().XY());
        if (travelled + move.Magnitude() > range)
            move = up * std::max(0.0f, range - travelled);
    }

    if (move.SqrMagnitude() > CAST_CHECK_THRESHOLD)
        HitBallsOnPath(bullet, body->GetPosition().XY(), up, move.Magnitude());

    const Platform::Vector3 position = body->GetPosition();
    body->SetPosition({position.x + move.x, position.y + move.y, 0.0f});
}

void DirectionalBulletMoveSystem::HitBallsOnPath(Bullet::IBullet& bullet, Platform::Vector2 origin,
                                                 Platform::Vector2 direction, float distance)
{
    Platform::Collider* trigger = bullet.Trigger();
    Platform::Transform* body = bullet.Body();
    if (trigger == nullptr)
        return;
    const std::span<const Platform::RayHit> hits = raycaster.CastAll(origin, direction, distance);
    // A hit can take a ball out of play, and with it its collider: each is checked before its turn.
    std::array<Platform::WeakRef<Platform::Collider>, Raycaster::BufferSize> targets;
    for (std::size_t i = 0; i < hits.size(); ++i)
        targets[i] = hits[i].Target;
    for (std::size_t i = 0; i < hits.size(); ++i)
    {
        // A bullet that a hit destroys stops here; a piercing one goes on to the next ball.
        if (!bullet.IsAlive())
            return;
        Platform::Collider* target = targets[i].Get();
        if (target == nullptr || !target->IsActiveAndEnabled())
            continue;
        auto* ball = target->GetSceneObject().GetComponent<Ball::BallHitController>();
        if (ball == nullptr)
            continue;
        const Platform::Vector2 point = hits[i].Point;
        body->SetPosition({point.x, point.y, 0.0f});
        const Platform::Contact touch{.Self = target,
                                      .Other = trigger,
                                      .OtherObject = &body->GetSceneObject(),
                                      .OtherLayer = trigger->GetLayer(),
                                      .OtherTag = trigger->GetTag(),
                                      .Point = point};
        ball->Hit(touch);
    }
}

}  // namespace Game::Items::Weapon::BulletManager
