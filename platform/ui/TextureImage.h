#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"

#include <memory>

namespace Platform
{
class RenderTexture;
}

namespace Platform::UI
{

/// Shows a render texture (a chest rendered by its own camera, a scrolling strip). The image shares
/// ownership of the texture it shows, so releasing the texture elsewhere never leaves it dangling here.
class TextureImage final : public Graphic
{
public:
    const std::shared_ptr<const RenderTexture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<const RenderTexture> texture) { m_texture = std::move(texture); }

    /// The part of the texture shown, in texture widths and heights. Positions outside 0..1 wrap around,
    /// so moving the offset scrolls the texture endlessly.
    const UiRect& GetUvRect() const { return m_uvRect; }
    void SetUvRect(const UiRect& uv) { m_uvRect = uv; }
    void SetUvOffset(Vector2 offset)
    {
        m_uvRect.X = offset.x;
        m_uvRect.Y = offset.y;
    }

private:
    std::shared_ptr<const RenderTexture> m_texture;
    UiRect m_uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Platform::UI
