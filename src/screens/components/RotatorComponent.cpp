#include "src/screens/components/RotatorComponent.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace UI::Components
{
namespace
{
// A spinner turns for as long as its screen is open: without this the product of thousands of small
// turns drifts off unit length and starts to scale what it rotates.
Platform::Quaternion Normalized(Platform::Quaternion q)
{
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (!(length > 0.0f))
        return Platform::Quaternion::Identity();
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}
}  // namespace

void RotatorComponent::Awake()
{
    m_random.Reseed(GetInstanceId());
    if (randomClockwise)
        clockwise = m_random.IntBetween(0, 2) == 0;
}

void RotatorComponent::OnEnable()
{
    if (randomStartRotation)
        GetTransform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(m_random.IntBetween(0, 360))});
}

void RotatorComponent::Update()
{
    const float step = Platform::Runtime::Current().GetClock().DeltaTime() * angularSpeed;
    Platform::Transform& transform = GetTransform();
    transform.SetLocalRotation(
        Normalized(transform.GetLocalRotation() * Platform::Quaternion::Euler({0.0f, 0.0f, clockwise ? step : -step})));
}

}  // namespace UI::Components
