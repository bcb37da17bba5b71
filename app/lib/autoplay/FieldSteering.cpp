#include "app/lib/autoplay/FieldSteering.h"

#include <algorithm>
#include <cmath>

namespace OrbBurst::Autoplay
{
namespace
{
// Bullets need a moment to climb to the ball, which keeps rolling meanwhile.
constexpr float AimLeadSeconds = 0.15f;
// A touch outweighs any distance on the floor, and an early touch a late one.
constexpr float TouchCost = 100.0f;
// Of two equally good places, the one the cannon already stands nearer.
constexpr float TravelCost = 0.1f;
constexpr std::size_t TypicalBallCount = 64;

/// Where an eased follow puts the cannon `t` seconds after the finger moved to `target`: a critically
/// damped approach, as the cannon's own smoothing makes it.
float CannonAt(float start, float target, float t, float smoothSeconds)
{
    const float omega = 2.0f / std::max(smoothSeconds, 0.001f);
    const float x = omega * t;
    return target + (start - target) * (1.0f + x) * std::exp(-x);
}
}  // namespace

FieldSteering::FieldSteering() { m_flights.reserve(TypicalBallCount * StepsAhead); }

float FieldSteering::ChooseTargetX(std::span<const SeenBall> balls, const SeenField& field)
{
    PredictFlights(balls, field);
    const float aim = std::clamp(AimX(balls, field), field.MinX, field.MaxX);
    float best = aim;
    float bestCost = Cost(aim, aim, field);
    for (int i = 0; i < Candidates; ++i)
    {
        const float candidate = field.MinX + (field.MaxX - field.MinX) * static_cast<float>(i) / static_cast<float>(Candidates - 1);
        const float cost = Cost(candidate, aim, field);
        if (cost < bestCost)
        {
            best = candidate;
            bestCost = cost;
        }
    }
    return best;
}

float FieldSteering::AimX(std::span<const SeenBall> balls, const SeenField& field)
{
    const SeenBall* lowest = nullptr;
    for (const SeenBall& ball : balls)
        if (lowest == nullptr || ball.Position.y - ball.Radius < lowest->Position.y - lowest->Radius)
            lowest = &ball;
    if (lowest == nullptr)
        return field.CannonX;
    const float reach = std::max(0.0f, field.WallX - lowest->Radius);
    const float ahead = lowest->Position.x + lowest->Velocity.x * AimLeadSeconds;
    return std::clamp(ahead, -reach, reach);
}

void FieldSteering::PredictFlights(std::span<const SeenBall> balls, const SeenField& field)
{
    m_flights.clear();
    const float lowHeight = field.CannonTop + Clearance;
    for (const SeenBall& ball : balls)
    {
        const float reach = ball.Radius + field.CannonHalfWidth + Clearance;
        Platform::Vector2 position = ball.Position;
        Platform::Vector2 velocity = ball.Velocity;
        // The ball's own rules, integrated plainly: gravity, the floor and the two walls. The game's floor
        // bounce gives a fixed speed per size, which a mirror matches closely over so short a look.
        for (int step = 0; step < StepsAhead; ++step)
        {
            m_flights.push_back({.X = position.x, .Reach = reach, .IsLow = position.y - ball.Radius <= lowHeight});
            velocity = velocity + field.Gravity * StepSeconds;
            position = position + velocity * StepSeconds;
            if (position.y - ball.Radius < 0.0f)
            {
                position.y = ball.Radius;
                velocity.y = std::fabs(velocity.y);
            }
            if (position.x + ball.Radius > field.WallX)
            {
                position.x = field.WallX - ball.Radius;
                velocity.x = -std::fabs(velocity.x);
            }
            else if (position.x - ball.Radius < -field.WallX)
            {
                position.x = ball.Radius - field.WallX;
                velocity.x = std::fabs(velocity.x);
            }
        }
    }
}

float FieldSteering::Cost(float candidate, float aim, const SeenField& field) const
{
    float cost = std::fabs(candidate - aim) + TravelCost * std::fabs(candidate - field.CannonX);
    const std::size_t ballCount = m_flights.size() / StepsAhead;
    for (int step = 0; step < StepsAhead; ++step)
    {
        const float cannonX = CannonAt(field.CannonX, candidate, static_cast<float>(step) * StepSeconds, field.CannonSmoothSeconds);
        for (std::size_t ball = 0; ball < ballCount; ++ball)
        {
            const Sample& sample = m_flights[ball * StepsAhead + static_cast<std::size_t>(step)];
            if (sample.IsLow && std::fabs(sample.X - cannonX) < sample.Reach)
                cost += TouchCost * static_cast<float>(StepsAhead - step);
        }
    }
    return cost;
}

}  // namespace OrbBurst::Autoplay
