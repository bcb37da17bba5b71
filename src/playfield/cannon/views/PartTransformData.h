#pragma once

#include "platform/core/Math.h"

namespace Game::Cannon
{

/// Where a break-up piece rests in the whole cannon, and whether it glides back there on a restore.
struct PartTransformData
{
    bool AutoRestore = true;
    Platform::Vector3 LocalPosition;
    Platform::Vector3 LocalRotation;  // Euler angles, degrees
};

}  // namespace Game::Cannon
