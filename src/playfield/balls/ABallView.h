#pragma once

#include "platform/core/Component.h"

#include <cstdint>

namespace Platform
{
class CircleCollider;
}

namespace Game::Ball
{

class BallModel;

/// The drawing of a ball. The spawner hands it the model at every reuse; the hit resolution refreshes it
/// and shakes it after every hit; the cannon contact blinks it.
class ABallView : public Platform::Component
{
public:
    /// The ball's contact circle, also the one a real touch is tested against while the ball enters.
    Platform::CircleCollider* CircleCollider2D = nullptr;

    virtual void Init(BallModel* model, std::int32_t order)
    {
        _model = model;
        _order = order;
    }
    virtual void Refresh() {}
    virtual void ShakeOnHit() {}
    virtual void AnimateCannonHit() {}

    /// The collider radius times the object's x scale: the ball's radius in world units.
    float GetScaledRadius() const;

    BallModel* Model() const { return _model; }
    std::int32_t Order() const { return _order; }

protected:
    BallModel* _model = nullptr;  // owned by the ball's controller
    std::int32_t _order = 0;      // drawing-order base the spawner assigned
};

}  // namespace Game::Ball
