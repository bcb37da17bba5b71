#pragma once

#include "platform/core/Math.h"

#include <span>
#include <vector>

namespace OrbBurst::Autoplay
{

/// A ball as the finger sees it: world units, per second, y up from the floor.
struct SeenBall
{
    Platform::Vector2 Position;
    Platform::Vector2 Velocity;
    float Radius = 0.5f;
};

/// The cannon and the field around it, in world units. The defaults are the game's field: 9 units
/// between the walls, the floor at y = 0, the cannon's hit box about 1.2 wide and 1 tall.
struct SeenField
{
    float CannonX = 0.0f;
    float CannonHalfWidth = 0.62f;
    float CannonTop = 1.04f;
    /// How far the cannon can travel either way.
    float MinX = -4.0f;
    float MaxX = 4.0f;
    /// Balls turn at +-WallX (their edge, not their centre).
    float WallX = 4.5f;
    Platform::Vector2 Gravity{0.0f, -9.81f};
    /// The cannon eases towards the finger; about this long to cover most of the way.
    float CannonSmoothSeconds = 0.1f;
};

/// Where a careful player keeps the cannon: under the lowest ball, firing into it, but never on a path
/// where a ball comes down to cannon height while the cannon is there. Each candidate place on the
/// floor is tried against every ball's flight over the next moment, with the cannon easing there as it
/// does; the safest place nearest the aim wins. Pure, so the same field always gives the same answer;
/// it keeps its scratch storage between calls, so steering allocates nothing once warm.
class FieldSteering final
{
public:
    /// Seconds of ball flight looked ahead: about what the cannon needs to slide out of the way.
    static constexpr float LookAheadSeconds = 0.8f;
    static constexpr float StepSeconds = 1.0f / 30.0f;
    /// Room kept between the cannon and a ball's edge, world units.
    static constexpr float Clearance = 0.25f;
    /// Places on the floor tried, wall to wall, besides the aim itself.
    static constexpr int Candidates = 33;

    FieldSteering();

    float ChooseTargetX(std::span<const SeenBall> balls, const SeenField& field);

    /// The x to fire from when nothing is in the way: under the lowest ball, a little ahead of it.
    static float AimX(std::span<const SeenBall> balls, const SeenField& field);

private:
    struct Sample
    {
        float X = 0.0f;
        float Reach = 0.0f;  // centre distance below which ball and cannon touch
        bool IsLow = false;  // the ball's edge is down at cannon height
    };

    static constexpr int StepsAhead = static_cast<int>(LookAheadSeconds / StepSeconds) + 1;

    void PredictFlights(std::span<const SeenBall> balls, const SeenField& field);
    /// Lower is better: every touch costs, the sooner the more, and so does distance from the aim.
    float Cost(float candidate, float aim, const SeenField& field) const;

    std::vector<Sample> m_flights;  // StepsAhead samples per ball, ball after ball
};

}  // namespace OrbBurst::Autoplay
