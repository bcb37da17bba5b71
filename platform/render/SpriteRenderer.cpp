/*
 * Shows a shared sprite shape for a scene object. Bounds and drawing pass the same shape and flip
 * flags to the shape helpers, and animated values read and write the renderer's own colour, not
 * the material's tint.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Log.h"
#include "platform/render/AnimatedColor.h"
#include "platform/render/SpriteShapeLibrary.h"

#include <string>

namespace Platform
{

bool SpriteRenderer::SetSpriteByName(std::string_view name)
{
    SpriteShape::Ref found = SpriteShapeLibrary::Shared().Find(name);
    if (found == nullptr)
    {
        Log::Warning("No sprite shape named \"" + std::string(name) + "\" for " + GetSceneObject().GetName());
        return false;
    }
    m_sprite = std::move(found);
    return true;
}

Bounds SpriteRenderer::GetBounds() const
{
    return m_sprite != nullptr ? ShapeBounds(*m_sprite, m_flipX, m_flipY) : Bounds{};
}

void SpriteRenderer::Draw(SceneDrawContext& context) const
{
    // Colour and material tint multiply, so an alpha of 0.5 under a tint alpha of 0.5 draws at
    // 0.25.
    if (m_sprite != nullptr)
        DrawShape(context, *m_sprite, m_flipX, m_flipY, MultiplyColors(m_color, MaterialTint()));
}

bool SpriteRenderer::GetAnimatedValue(std::string_view property, std::span<float> values) const
{
    return AnimatedColor::Get(m_color, property, values);
}

bool SpriteRenderer::SetAnimatedValue(std::string_view property, std::span<const float> values)
{
    return AnimatedColor::Set(m_color, property, values);
}

}  // namespace Platform
