/*
 * Stores colours and floats in two separate lists searched by name, so one name may exist in both.
 * The setters keep a name unique within its list, and the getters go through the Find methods,
 * whose null result tells a missing property from one set to its default.
 */
#include "platform/render/Material.h"

namespace Platform
{

Material::Material(std::string name) : m_name(std::move(name)) {}

std::shared_ptr<Material> Material::Clone() const
{
    // Properties are copied by value, so later changes to either material leave the other alone.
    auto copy = std::make_shared<Material>(m_name);
    copy->m_colors = m_colors;
    copy->m_floats = m_floats;
    copy->m_textureOffset = m_textureOffset;
    return copy;
}

bool Material::HasProperty(std::string_view name) const
{
    return FindColor(name) != nullptr || FindFloat(name) != nullptr;
}

// The pointer aims into the vector: use it before the next SetColor, since adding a new colour may
// move the storage.
const Color* Material::FindColor(std::string_view name) const
{
    for (const Property<Color>& p : m_colors)
        if (p.Name == name)
            return &p.Value;
    return nullptr;
}

const float* Material::FindFloat(std::string_view name) const
{
    for (const Property<float>& p : m_floats)
        if (p.Name == name)
            return &p.Value;
    return nullptr;
}

void Material::SetColor(std::string_view name, const Color& value)
{
    for (Property<Color>& p : m_colors)
        if (p.Name == name)
        {
            p.Value = value;
            return;
        }
    m_colors.push_back({std::string(name), value});
}

Color Material::GetColor(std::string_view name) const
{
    const Color* found = FindColor(name);
    return found != nullptr ? *found : Color::Clear();
}

void Material::SetFloat(std::string_view name, float value)
{
    for (Property<float>& p : m_floats)
        if (p.Name == name)
        {
            p.Value = value;
            return;
        }
    m_floats.push_back({std::string(name), value});
}

float Material::GetFloat(std::string_view name) const
{
    const float* found = FindFloat(name);
    return found != nullptr ? *found : 0.0f;
}

// Bypasses GetColor because its transparent fallback would make a multiplied tint vanish, while
// white leaves it unchanged.
Color Material::Tint() const
{
    const Color* main = FindColor(MainColor);
    return main != nullptr ? *main : Color::White();
}

}  // namespace Platform
