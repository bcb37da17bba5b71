#pragma once

#include "src/playfield/cannon/views/CannonTrackPosInfo.h"

#include "platform/core/Component.h"

#include <vector>

namespace Platform
{
class Transform;
}

namespace Game::Cannon
{

/// A tread whose links run round it as the cannon drives: clockwise along a stadium shape (two straights
/// of `Distance` joined by half circles of `Radius`) when the cannon moves right, the ground under it
/// standing still.
class TrackView final : public Platform::Component
{
public:
    // Set on the template; object units, the object's world scale makes them world units.
    float Radius = 1.0f;
    float Distance = 4.0f;
    std::vector<Platform::Transform*> Items;  // the links, children of the tread

    /// `distanceTraveled` is the cannon's old x minus its new x (positive when it moved left).
    void UpdateRotation(float distanceTraveled);
    /// A point of the lap, `normalizedPosition` (taken modulo 1) of the way round from the left end of the
    /// top run.
    CannonTrackPosInfo GetPositionInfo(float normalizedPosition) const;
    float GetTotalLength() const;
    float GetScaledRadius() const;
    float GetScaledDistance() const;
    float Offset() const { return _offset; }

    void Start() override;

private:
    float _offset = 0.0f;  // fraction of a lap the links have run
};

}  // namespace Game::Cannon
