#pragma once

#include "platform/core/Math.h"

namespace Game::Ball
{
class ABallView;
class BallModel;
}  // namespace Game::Ball

namespace Game::Items::Weapon::Bullet
{
class IBullet;
}

namespace Game::Bullets
{

/// One bullet hit, made by the ball for BulletHitSignal. The pointers are valid during the dispatch; the
/// ball may already have burst (and gone back to its pool) when the signal goes out.
struct BulletHitInfo
{
    Items::Weapon::Bullet::IBullet* Bullet = nullptr;
    Ball::BallModel* BallModel = nullptr;
    Platform::Vector3 HitPosition;   // the bullet body's world position at the contact
    Platform::Vector3 BallPosition;  // the ball's centre at the contact
    /// For a normal ball the plain ball view, whose colour tints the hit effect.
    Ball::ABallView* BallView = nullptr;
};

}  // namespace Game::Bullets
