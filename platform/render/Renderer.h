#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Affine2D.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteShape.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Platform
{

struct SceneDrawContext;

enum class RendererKind
{
    Sprite,
    Mesh,
    Text,
    Particles,
    Trail,
};

/// Base of everything the scene pass draws. The component's enabled flag is the renderer's on/off
/// switch. Renderers are drawn by sorting layer (SortingLayers' order), then sorting order, then
/// their place in the scene tree.
class Renderer : public Component
{
public:
    RendererKind GetKind() const { return m_kind; }

    int GetSortingLayerId() const { return m_sortingLayerId; }
    void SetSortingLayerId(int id) { m_sortingLayerId = id; }
    const std::string& GetSortingLayerName() const;
    /// An unknown name selects the Default layer.
    void SetSortingLayerName(std::string_view name);
    std::int32_t GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(std::int32_t order) { m_sortingOrder = order; }

    /// The material shared with other renderers; null draws with the renderer's own colour alone.
    const std::shared_ptr<Material>& GetSharedMaterial() const { return m_material; }
    void SetSharedMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

    /// World-space box around what the renderer shows; empty when it shows nothing.
    virtual Bounds GetBounds() const = 0;
    /// Draws through the context's camera. Called only while active and enabled.
    virtual void Draw(SceneDrawContext& context) const = 0;

    /// The first renderer of type T on an object named `objectName`, this object and its descendants
    /// searched depth first in sibling order.
    template <class T>
    static T* FindByObjectName(const SceneObject& root, std::string_view objectName, bool includeInactive = true)
    {
        if (!includeInactive && !root.IsActiveInHierarchy())
            return nullptr;
        if (root.GetName() == objectName)
            if (T* own = root.GetComponent<T>())
                return own;
        for (std::size_t i = 0; i < root.GetChildCount(); ++i)
            if (T* found = FindByObjectName<T>(root.GetChild(i), objectName, includeInactive))
                return found;
        return nullptr;
    }

protected:
    explicit Renderer(RendererKind kind) : m_kind(kind) {}

    /// The object's placement seen from the front: world x, y from object x, y. Taken through the
    /// full 3D transform, so a piece turned in depth is drawn foreshortened, as an orthographic view shows it.
    Affine2D WorldFromObject() const;
    /// The material's tint, or white.
    Color MaterialTint() const { return m_material != nullptr ? m_material->Tint() : Color::White(); }
    /// Draws a picture at the object's placement; nothing when the tint is fully transparent.
    void DrawShape(SceneDrawContext& context, const SpriteShape& shape, bool flipX, bool flipY,
                   const Color& tint) const;
    Bounds ShapeBounds(const SpriteShape& shape, bool flipX, bool flipY) const;

private:
    RendererKind m_kind;
    int m_sortingLayerId = 0;
    std::int32_t m_sortingOrder = 0;
    std::shared_ptr<Material> m_material;
};

}  // namespace Platform
