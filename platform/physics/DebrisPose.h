#pragma once

#include "platform/core/Math.h"

namespace Platform
{

/// Where a piece rests in its parent: captured while the whole stands, put back when it is rebuilt.
struct DebrisPose
{
    Vector3 LocalPosition;
    Quaternion LocalRotation;
};

}  // namespace Platform
