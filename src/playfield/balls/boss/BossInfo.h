#pragma once

#include "src/playfield/balls/BallType.h"

namespace Platform
{
struct Template;
}

namespace Game::Ball::Boss
{

/// One boss of the catalogue: the template its object is built from (a root carrying an ABallController)
/// and the kind it plays.
class BossInfo
{
public:
    BossInfo() = default;
    BossInfo(const Platform::Template* bossTemplate, Ball::BallType bossType)
        : bossTemplate(bossTemplate), bossType(bossType)
    {
    }

    /// A template of the resource store, which lives as long as the runtime.
    const Platform::Template* BossTemplate() const { return bossTemplate; }
    Ball::BallType BossType() const { return bossType; }

private:
    const Platform::Template* bossTemplate = nullptr;
    Ball::BallType bossType = Ball::BallType::Normal;
};

}  // namespace Game::Ball::Boss
