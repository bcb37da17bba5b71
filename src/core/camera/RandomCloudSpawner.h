#pragma once

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

#include <cstdint>
#include <vector>

namespace Platform
{
struct Template;
class SceneObject;
}

namespace Game::Environment::Animations
{

/// Background clouds that drift left to right across the sky and come round again from the left, each
/// time at a new height, size and speed. They drift on real time, so the sky keeps moving while play is
/// paused. Rebuilt on every enabling.
class RandomCloudSpawner final : public Platform::Component
{
public:
    /// World units beyond each wall where a cloud starts and ends, so it never pops in or out in view.
    static constexpr float Margin = 3.0f;
    static constexpr float MinHeight = 0.0f;
    static constexpr float MaxHeight = 10.0f;
    static constexpr float MinScale = 1.0f;
    static constexpr float MaxScale = 1.5f;
    static constexpr float MinSpeed = 0.3f;  // world units per second
    static constexpr float MaxSpeed = 1.0f;

    // Set by the scene.
    std::int32_t Count = 5;
    /// Built at scale 1: every cloud's scale is set to its drawn factor.
    const Platform::Template* CloudTemplate = nullptr;

    void OnEnable() override;
    void OnDisable() override;

    /// The clouds alive now, in creation order.
    const std::vector<Platform::WeakRef<Platform::SceneObject>>& Clouds() const { return clouds; }

private:
    void StartDrift(Platform::Transform& cloud);
    void ComeRound(Platform::Transform& cloud);

    std::vector<Platform::WeakRef<Platform::SceneObject>> clouds;
};

}  // namespace Game::Environment::Animations
