#pragma once

#include "platform/render/IAnimatable.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteShape.h"

#include <string_view>

namespace Platform
{

/// Shows a picture (a SpriteShape) at its object, tinted by its colour and its material's.
class SpriteRenderer final : public Renderer, public IAnimatable
{
public:
    SpriteRenderer() : Renderer(RendererKind::Sprite) {}
    explicit SpriteRenderer(SpriteShape::Ref sprite) : Renderer(RendererKind::Sprite), m_sprite(std::move(sprite)) {}

    const SpriteShape::Ref& GetSprite() const { return m_sprite; }
    void SetSprite(SpriteShape::Ref sprite) { m_sprite = std::move(sprite); }
    /// From the shared library; false (with a warning, the picture unchanged) when it has no such name.
    bool SetSpriteByName(std::string_view name);

    Color GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    bool GetFlipX() const { return m_flipX; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    bool GetFlipY() const { return m_flipY; }
    void SetFlipY(bool flip) { m_flipY = flip; }

    Bounds GetBounds() const override;
    void Draw(SceneDrawContext& context) const override;

    bool GetAnimatedValue(std::string_view property, std::span<float> values) const override;
    bool SetAnimatedValue(std::string_view property, std::span<const float> values) override;

private:
    SpriteShape::Ref m_sprite;
    Color m_color = Color::White();
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace Platform
