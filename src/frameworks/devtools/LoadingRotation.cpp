#include "src/frameworks/devtools/LoadingRotation.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

#include <cmath>

void LoadingRotation::Update()
{
    TurnBy(GetTransform(), m_Rotation * Platform::Runtime::Current().GetClock().DeltaTime());
}

void LoadingRotation::TurnBy(Platform::Transform& transform, Platform::Vector3 degrees)
{
    Platform::Quaternion turned = transform.GetLocalRotation() * Platform::Quaternion::Euler(degrees);
    // Renormalised each frame: a spinner left on for an hour multiplies hundreds of thousands of
    // rotations, and the rounding would slowly scale the object.
    const float length = std::sqrt(turned.x * turned.x + turned.y * turned.y + turned.z * turned.z + turned.w * turned.w);
    if (length > 0.0f)
        turned = {turned.x / length, turned.y / length, turned.z / length, turned.w / length};
    transform.SetLocalRotation(turned);
}
