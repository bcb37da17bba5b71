#pragma once

#include "platform/core/Component.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"

#include <cstdint>
#include <vector>

namespace Platform::UI
{

/// Space kept free inside a layout group's rect, in canvas units.
struct RectOffset
{
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Bottom = 0;

    constexpr int Horizontal() const { return Left + Right; }
    constexpr int Vertical() const { return Top + Bottom; }
    constexpr bool operator==(const RectOffset&) const = default;
};

/// Base of the groups that place their active child rects (those not set to ignore layout). A group drives
/// its children's anchors towards its top-left corner, as placing them from that edge needs.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup, public ILayoutWatcher
{
public:
    const RectOffset& GetPadding() const { return m_padding; }
    void SetPadding(const RectOffset& padding);
    TextAnchor GetChildAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor alignment);

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return m_totalMin.x; }
    float PreferredWidth() const override { return m_totalPreferred.x; }
    float FlexibleWidth() const override { return m_totalFlexible.x; }
    float MinHeight() const override { return m_totalMin.y; }
    float PreferredHeight() const override { return m_totalPreferred.y; }
    float FlexibleHeight() const override { return m_totalFlexible.y; }

    bool LayoutInputsChanged() const override;
    void RememberLayoutInputs() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Queues this group for the next layout pass.
    void SetDirty();
    RectTransform& Rect() const { return RectTransform::Ensure(GetSceneObject()); }
    float TotalMin(int axis) const { return axis == 0 ? m_totalMin.x : m_totalMin.y; }
    float TotalPreferred(int axis) const { return axis == 0 ? m_totalPreferred.x : m_totalPreferred.y; }
    float TotalFlexible(int axis) const { return axis == 0 ? m_totalFlexible.x : m_totalFlexible.y; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    /// Padding before the content plus the alignment's share of the space left over.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);

    // Filled by CalculateLayoutInputHorizontal and used by the rest of the same rebuild only.
    std::vector<RectTransform*> m_rectChildren;

private:
    std::uint64_t ComputeSignature() const;

    RectOffset m_padding;
    TextAnchor m_childAlignment = TextAnchor::UpperLeft;
    Vector2 m_totalMin;
    Vector2 m_totalPreferred;
    Vector2 m_totalFlexible;
    std::uint64_t m_signature = 0;
};

}  // namespace Platform::UI
