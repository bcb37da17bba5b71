#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Easing.h"

#include <string>
#include <vector>

namespace Platform
{
class MeshRenderer;
class ParticleSystem;
}  // namespace Platform

namespace Game::Cannon
{

/// One shell of the shield and the look it rests at when up.
struct MeshData
{
    Platform::MeshRenderer* MeshRenderer = nullptr;
    std::string ColorFieldName;  // the colour property of the mesh's material
    Platform::Color DefaultColor;
    float DefaultSpecularSize = 0.0f;
};

/// The shield booster's bubble round the cannon: its shells swell in and brighten when it goes up, spin
/// slowly while it is up, and shrink away with a burst when a ball breaks it. The shells' materials belong
/// to the template, shared by every cannon of the skin, so whatever is changed on them is put back before
/// the cannon goes.
class CannonShieldController final : public Platform::Component
{
public:
    static constexpr float RotationSpeed = 50.0f;  // degrees per second of game time, about the world's up
    static constexpr const char* SpecularSizeProperty = "_SpecularToonSize";

    // Set on the template.
    std::vector<MeshData> meshRenderData;
    Platform::ParticleSystem* particles = nullptr;  // the burst when the shield breaks
    Platform::Ease ease = Platform::Ease::OutBack;

    /// Nothing when already up.
    void Show();
    /// Nothing when not up.
    void Hide();
    /// Every shell back to its rest look, shrunk to nothing, and the shield down.
    void Restore();
    void SetPartsState(bool show);
    bool IsActive() const { return isActive; }

    void Update() override;
    void OnDestroy() override;

private:
    bool isActive = false;
};

}  // namespace Game::Cannon
