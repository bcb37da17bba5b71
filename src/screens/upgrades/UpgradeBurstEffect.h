#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

#include <array>

namespace Platform::UI
{
class Graphic;
}  // namespace Platform::UI

namespace UI::Panels
{

/// The burst shown on an upgrade's card after each purchase: a ring that grows and fades while sparks fly
/// out of its centre. It plays on real time from every activation and then returns its object to the
/// scene-object pool that made it (an object that came from no pool is only switched off). It moves its
/// parts by scale and anchored position, so playing it rebuilds no mesh and allocates nothing.
class UpgradeBurstEffect final : public Platform::Component
{
public:
    static constexpr int SparkCount = 8;
    static constexpr float Duration = 0.6f;       // real seconds
    static constexpr float SparkTravel = 230.0f;  // canvas units from the centre

    // Set on the template.
    Platform::WeakRef<Platform::UI::Graphic> ring;
    std::array<Platform::WeakRef<Platform::UI::Graphic>, SparkCount> sparks;

    float Elapsed() const { return elapsed; }

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Apply(float progress);
    void Finish();

    float elapsed = 0.0f;  // real seconds since the last activation
    bool finished = false;
};

}  // namespace UI::Panels
