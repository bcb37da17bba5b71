#pragma once

namespace Game::Cannon
{

/// Where a tread link sits on its lap: relative to the tread's centre in world units, and turned by
/// `Rotation` degrees clockwise (0 on the top run, 180 on the bottom run).
struct CannonTrackPosInfo
{
    float X = 0.0f;
    float Y = 0.0f;
    float Rotation = 0.0f;
};

}  // namespace Game::Cannon
