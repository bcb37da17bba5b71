#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Platform
{
class SceneObject;
}

namespace Platform::UI
{

/// Controls a whole subtree: its alpha multiplies every graphic below; switching interaction off makes
/// every widget below act as disabled while still catching touches; switching pointer blocking off lets
/// touches pass through the subtree to whatever lies under it. Groups nest until one ignores its parents.
class AlphaGroup final : public Component
{
public:
    float GetAlpha() const { return m_alpha; }
    /// Clamped to 0..1; NaN reads as 0.
    void SetAlpha(float alpha) { m_alpha = Mathf::Clamp01(alpha); }
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    bool BlocksPointer() const { return m_blocksPointer; }
    void SetBlocksPointer(bool blocks) { m_blocksPointer = blocks; }
    bool IgnoresParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { m_ignoreParentGroups = ignore; }

    /// False when an active group on the object or above it switched interaction off.
    static bool AllowsInteraction(const SceneObject& object);
    /// False when an active group on the object or above it lets the pointer through.
    static bool AllowsPointer(const SceneObject& object);
    /// The product of the active groups' alphas on the object and above it.
    static float CombinedAlpha(const SceneObject& object);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksPointer = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace Platform::UI
