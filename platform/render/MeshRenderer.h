#pragma once

#include "platform/render/IAnimatable.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteShape.h"

#include <string>
#include <string_view>

namespace Platform
{

/// Stands in for a 3D model (the chests, the shield, the break-up pieces): a flat picture seen from the
/// front through the object's full 3D transform, coloured by one named colour of its shared material
/// (so a tween of that property shows) times its own colour. There is no lighting.
class MeshRenderer final : public Renderer, public IAnimatable
{
public:
    MeshRenderer() : Renderer(RendererKind::Mesh) {}
    explicit MeshRenderer(SpriteShape::Ref mesh) : Renderer(RendererKind::Mesh), m_mesh(std::move(mesh)) {}

    const SpriteShape::Ref& GetMesh() const { return m_mesh; }
    void SetMesh(SpriteShape::Ref mesh) { m_mesh = std::move(mesh); }

    /// The material colour the mesh is tinted with; "_Color" unless the material's look uses another.
    const std::string& GetColorProperty() const { return m_colorProperty; }
    void SetColorProperty(std::string name) { m_colorProperty = std::move(name); }

    Color GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }

    /// The tint drawn: the material's colour property (white when it has none) times the own colour.
    Color EffectiveColor() const;

    Bounds GetBounds() const override;
    void Draw(SceneDrawContext& context) const override;

    bool GetAnimatedValue(std::string_view property, std::span<float> values) const override;
    bool SetAnimatedValue(std::string_view property, std::span<const float> values) override;

private:
    SpriteShape::Ref m_mesh;
    std::string m_colorProperty{Material::MainColor};
    Color m_color = Color::White();
};

}  // namespace Platform
