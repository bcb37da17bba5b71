/*
 * Carries a bullet through one life, from Init to Destroy. A ball first asks CanHit and then
 * reports through SetHit, which records its id, so the next CanHit for that ball is refused. Wall
 * contacts take a separate path through OnContactEnter, which turns the bullet while ricochets
 * remain. Listeners hear of the start, the hits and the end through the three events.
 */
#include "src/items/weapons/bullets/BaseBullet.h"

#include "src/core/config/Constants.h"
#include "src/core/config/weapons/BulletConfig.h"
#include "src/playfield/balls/BallModel.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/physics/ContactWorld.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace Game::Items::Weapon::Bullet
{
namespace
{
// A piercing bullet seldom crosses more balls than this in one life; beyond it the list grows once.
constexpr std::size_t ExpectedBallHits = 8;
}  // namespace

BaseBullet::BaseBullet() { ballHits.reserve(ExpectedBallHits); }

bool BaseBullet::CanHit(const Ball::BallModel& ball) const
{
    return isAlive && std::find(ballHits.begin(), ballHits.end(), ball.Id) == ballHits.end();
}

void BaseBullet::SetHit(const Ball::BallModel& ball)
{
    // The id goes in before the event is raised, so listeners already see this hit in HitCount.
    // Nothing here checks for duplicates; that rests on asking CanHit first.
    ballHits.push_back(ball.Id);
    OnHit.Invoke();
}

float BaseBullet::PushForce() const { return config != nullptr ? config->PushForce : 0.0f; }

Platform::Transform* BaseBullet::Body() const { return &GetTransform(); }

void BaseBullet::Init(std::int32_t newInstanceId, std::int64_t damage, const BulletConfig* newConfig, float newLifetime)
{
    ricochets = newConfig != nullptr ? newConfig->MoveMode.RicochetsCount : 0;
    // Clearing keeps the vector's capacity, so a reused bullet does not allocate again for its
    // first hits.
    ballHits.clear();
    trigger = GetSceneObject().GetComponentInChildren<Platform::Collider>(true);
    instanceId = newInstanceId;
    value = damage;
    config = newConfig;
    // Read from the transform, so the bullet must be placed before Init is called.
    spawnPosition = GetTransform().GetPosition().XY();
    spawnTime = static_cast<float>(Platform::Runtime::Current().GetClock().Time());
    lifetime = newLifetime;
    isAlive = true;
    // A circle gives its radius, a box its longer side; with neither, size keeps its earlier
    // value.
    if (const auto* circle = dynamic_cast<const Platform::CircleCollider*>(trigger))
        size = circle->GetRadius();
    else if (const auto* box = dynamic_cast<const Platform::BoxCollider*>(trigger))
        size = std::max(box->GetSize().x, box->GetSize().y);
    OnInit.Invoke();
}

void BaseBullet::Destroy()
{
    // Listeners run while IsAlive is still true.
    OnBulletDestroyed.Invoke();
    isAlive = false;
    if (Platform::TweenManager* tweens = Platform::TweenManager::TryCurrent())
        tweens->KillTarget(static_cast<const void*>(&GetTransform()));
}

void BaseBullet::SetUpDirection(Platform::Transform& transform, Platform::Vector2 direction)
{
    if (direction.SqrMagnitude() <= 0.0f)
        return;
    // Turning (0, 1) by a about the view axis gives (-sin a, cos a).
    const float degrees = std::atan2(-direction.x, direction.y) * Platform::Mathf::Rad2Deg;
    // Direction (1, 0) gives atan2(-1, 0), or -90 degrees. Length cancels out, so callers need not
    // normalise.
    transform.SetRotation(Platform::Quaternion::AngleAxis(degrees, Platform::Vector3::Forward()));
}

void BaseBullet::OnContactEnter(const Platform::Contact& contact)
{
    // The test for a non-negative layer keeps WallLayer's -1 from matching a contact that has no
    // layer.
    if (ricochets > 0 && contact.OtherObject != nullptr && contact.OtherLayer >= 0 && contact.OtherLayer == WallLayer())
        Ricochet(contact);
}

void BaseBullet::Ricochet(const Platform::Contact& contact)
{
    const Platform::Transform& wall =
        contact.Other != nullptr ? contact.Other->GetTransform() : contact.OtherObject->GetTransform();
    const Platform::Vector2 normal = wall.Up().XY();
    const Platform::Vector2 up = GetTransform().Up().XY();
    // Up (0.6, 0.8) against normal (0, -1) has dot product -0.8 and becomes (0.6, -0.8). The
    // normal's sign does not matter, but it must have unit length.
    const Platform::Vector2 reflected = up - normal * (2.0f * Platform::Vector2::Dot(up, normal));
    SetUpDirection(GetTransform(), reflected);
    --ricochets;
}

int BaseBullet::WallLayer()
{
    if (wallLayer != UnresolvedLayer)
        return wallLayer;
    // No contact arrives without a world, so an unresolved layer is only ever looked up with one.
    const auto* world = Platform::Runtime::Current().TryGetService<Platform::ContactWorld>();
    if (world == nullptr)
        return -1;
    // Cached per bullet; the -1 returned without a world is not, so a later call tries again.
    wallLayer = world->NameToLayer(::Game::Config::Constants::Layers::WALL);
    return wallLayer;
}

}  // namespace Game::Items::Weapon::Bullet
