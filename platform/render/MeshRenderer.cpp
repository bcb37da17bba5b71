/*
 * Draws and measures a shape with the same flags, so bounds match the picture, and does neither
 * without a mesh.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/AnimatedColor.h"

namespace Platform
{

Color MeshRenderer::EffectiveColor() const
{
    const std::shared_ptr<Material>& material = GetSharedMaterial();
    // HasColor is asked first because GetColor answers transparent black for a missing colour,
    // which would hide the mesh.
    const Color tint = material != nullptr && material->HasColor(m_colorProperty) ? material->GetColor(m_colorProperty)
                                                                                  : Color::White();
    return MultiplyColors(tint, m_color);
}

Bounds MeshRenderer::GetBounds() const
{
    return m_mesh != nullptr ? ShapeBounds(*m_mesh, false, false) : Bounds{};
}

void MeshRenderer::Draw(SceneDrawContext& context) const
{
    if (m_mesh != nullptr)
        DrawShape(context, *m_mesh, false, false, EffectiveColor());
}

// Animation reads and writes the renderer's own colour, so other renderers sharing the material
// are unaffected.
bool MeshRenderer::GetAnimatedValue(std::string_view property, std::span<float> values) const
{
    return AnimatedColor::Get(m_color, property, values);
}

bool MeshRenderer::SetAnimatedValue(std::string_view property, std::span<const float> values)
{
    return AnimatedColor::Set(m_color, property, values);
}

}  // namespace Platform
