#pragma once

#include "platform/core/Math.h"
#include "platform/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

/// Named colour and float properties standing in for a shader's inputs ("_Color", "_SpecularToonSize"),
/// and the main texture's offset. A template's renderers share one material, so a change shows on
/// every instance; `Clone` gives an instance its own. A property exists once it has been set; the
/// material's content (its template) sets every property its look has.
class Material final : public Object
{
public:
    /// The colour renderers take their tint from, when the material has it.
    static constexpr std::string_view MainColor = "_Color";

    explicit Material(std::string name = {});

    std::shared_ptr<Material> Clone() const;

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    bool HasProperty(std::string_view name) const;
    bool HasColor(std::string_view name) const { return FindColor(name) != nullptr; }
    bool HasFloat(std::string_view name) const { return FindFloat(name) != nullptr; }

    void SetColor(std::string_view name, const Color& value);
    /// Transparent black for a colour the material does not have.
    Color GetColor(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// 0 for a float the material does not have.
    float GetFloat(std::string_view name) const;

    /// The tint renderers multiply with: the main colour when set, else white.
    Color Tint() const;

    /// Offset of the main texture in texture widths; scrolling treads move it every frame.
    Vector2 GetTextureOffset() const { return m_textureOffset; }
    void SetTextureOffset(Vector2 offset) { m_textureOffset = offset; }

private:
    template <class T>
    struct Property
    {
        std::string Name;
        T Value;
    };

    const Color* FindColor(std::string_view name) const;
    const float* FindFloat(std::string_view name) const;

    std::string m_name;
    // Few properties per material: a short list searched in order beats a map and keeps copies cheap.
    std::vector<Property<Color>> m_colors;
    std::vector<Property<float>> m_floats;
    Vector2 m_textureOffset;
};

}  // namespace Platform
