#pragma once

#include "platform/render/IAnimatable.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextStyle.h"

#include <string>
#include <string_view>

namespace Platform
{

/// A UTF-8 label placed in the world (a ball's number, floating pick-up texts), drawn through the
/// device's cached text, centred vertically on its object. Text cannot turn: the object's rotation is
/// ignored, its scale is not.
class WorldText final : public Renderer, public IAnimatable
{
public:
    WorldText() : Renderer(RendererKind::Text) {}

    const std::string& GetText() const { return m_text; }
    /// Keeps the string's storage, so short labels rewritten every hit allocate nothing once grown.
    void SetText(std::string_view text) { m_text.assign(text.data(), text.size()); }

    /// Height of the font's em in world units, before the object's scale.
    float GetFontSize() const { return m_fontSize; }
    void SetFontSize(float worldUnits) { m_fontSize = worldUnits; }
    FontFace GetFace() const { return m_face; }
    void SetFace(FontFace face) { m_face = face; }
    Color GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }
    /// Which edge (or the centre) of the text sits on the object's position.
    TextAlign GetAlignment() const { return m_alignment; }
    void SetAlignment(TextAlign alignment) { m_alignment = alignment; }
    /// Lines break at this width in world units; 0 keeps every line whole.
    float GetWrapWidth() const { return m_wrapWidth; }
    void SetWrapWidth(float worldUnits) { m_wrapWidth = worldUnits; }

    /// Measured with the runtime's FontLibrary service; without fonts, a box of no size at the object.
    Bounds GetBounds() const override;
    void Draw(SceneDrawContext& context) const override;

    bool GetAnimatedValue(std::string_view property, std::span<float> values) const override;
    bool SetAnimatedValue(std::string_view property, std::span<const float> values) override;

private:
    std::string m_text;
    float m_fontSize = 0.5f;
    FontFace m_face = FontFace::Bold;
    Color m_color = Color::White();
    TextAlign m_alignment = TextAlign::Center;
    float m_wrapWidth = 0.0f;
};

}  // namespace Platform
