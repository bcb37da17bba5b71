/*
 * Computes the whole pose from the seconds since enabling, so nothing accumulates but the clock.
 * Enabling resets that clock, and each update advances it and poses the fin and the mound again.
 */
#include "src/core/camera/SharkSwim.h"

#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace Game::Environment::Animations
{
namespace
{

float EaseOutQuad(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

}  // namespace

void SharkSwim::OnEnable()
{
    elapsed = 0.0f;
    // Posed at once, otherwise the shark could appear in the last pose of its previous showing.
    ApplyPose();
}

void SharkSwim::Update()
{
    elapsed += Platform::Runtime::Current().GetClock().DeltaTime();
    ApplyPose();
}

float SharkSwim::SurfacedAmount(float seconds) const
{
    // The smaller ramp wins. With 3.5 seconds shown, 0.25 s gives rising 0.5 and sinking 1, eased
    // to 0.75; 3.25 s gives the same 0.75 on the way down. A showing shorter than one second never
    // reaches 1.
    const float rising = Platform::Mathf::Clamp01(seconds / RiseSeconds);
    const float sinking = Platform::Mathf::Clamp01((ShownSeconds - seconds) / SinkSeconds);
    return EaseOutQuad(std::min(rising, sinking));
}

void SharkSwim::ApplyPose()
{
    // A showing of zero length counts as finished, which avoids dividing by zero.
    const float progress = ShownSeconds > 0.0f ? Platform::Mathf::Clamp01(elapsed / ShownSeconds) : 1.0f;
    const float x = (progress - 0.5f) * GlideDistance;
    const float surfaced = SurfacedAmount(elapsed);
    if (Platform::SceneObject* fin = Fin.Get())
    {
        // Scaled by the surfaced amount, so the bob fades to nothing as the fin goes under.
        const float bob = BobHeight * std::sin(2.0f * Platform::Mathf::Pi * BobPerSecond * elapsed) * surfaced;
        fin->GetTransform().SetLocalPosition({x, SurfacedY - (1.0f - surfaced) * SunkDepth + bob, 0.0f});
    }
    if (Platform::SceneObject* mound = Mound.Get())
    {
        mound->GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        mound->GetTransform().SetLocalScale({1.0f, surfaced, 1.0f});
    }
}

}  // namespace Game::Environment::Animations
