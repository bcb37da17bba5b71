/*
 * Turns a wheel's transform by an angle worked out from the cannon's travel.
 */
#include "src/playfield/cannon/views/WheelView.h"

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace Game::Cannon
{

void WheelView::UpdateRotation(float distanceTraveled)
{
    // A zero radius would divide by zero below.
    if (TransformToRotate == nullptr || WheelRadius == 0.0f)
        return;
    const float degrees = distanceTraveled / WheelRadius * GetTransform().GetLossyScale().x * Platform::Mathf::Rad2Deg;
    // Added to the present rotation, so successive calls accumulate.
    TransformToRotate->SetLocalRotation(TransformToRotate->GetLocalRotation() *
                                        Platform::Quaternion::AngleAxis(degrees, Platform::Vector3::Forward()));
}

}  // namespace Game::Cannon
