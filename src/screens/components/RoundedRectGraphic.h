#pragma once

#include "platform/ui/MeshGraphic.h"

namespace UI::Components
{

/// A rounded rectangle filling its rect: the panels, buttons, bars and badges of the screens. A corner
/// radius of half the shorter side or more gives a capsule (a circle in a square rect). `Shade` darkens
/// it towards the bottom edge for a soft raised look. Tinted by the graphic's colour; the mesh is built
/// again only when the rect's size or a setting changes.
class RoundedRectGraphic final : public Platform::UI::MeshGraphic
{
public:
    /// Corners are drawn with this many segments each, enough to look round on a 1080-wide screen.
    static constexpr int CornerSegments = 10;

    float GetCornerRadius() const { return m_cornerRadius; }
    /// Canvas units; clamped to half the shorter side when drawn.
    void SetCornerRadius(float radius);
    float GetShade() const { return m_shade; }
    /// 0: flat; 1: black at the bottom edge. Clamped to 0..1.
    void SetShade(float shade);

    bool ContainsLocalPoint(Platform::Vector2 localPoint) const override;

protected:
    void PopulateMesh(Platform::UI::UiMesh& mesh) override;

private:
    float EffectiveRadius(float width, float height) const;

    float m_cornerRadius = 24.0f;
    float m_shade = 0.0f;
};

}  // namespace UI::Components
