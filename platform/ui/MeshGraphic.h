#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/UiMesh.h"

#include <functional>

namespace Platform::UI
{

/// A graphic that supplies its own triangles: override PopulateMesh, or give it a builder. The mesh is
/// built again only when marked dirty or when the rect's size changed, and the colour tints it when drawn.
class MeshGraphic : public Graphic
{
public:
    using Builder = std::function<void(const MeshGraphic& graphic, UiMesh& mesh)>;

    void SetMeshBuilder(Builder builder);
    void SetVerticesDirty() { m_dirty = true; }
    /// The current mesh, rebuilt first when needed.
    const UiMesh& GetMesh();

protected:
    /// Fills `mesh` (already cleared) in the rect's space.
    virtual void PopulateMesh(UiMesh& mesh);

private:
    Builder m_builder;
    UiMesh m_mesh;
    Vector2 m_builtForSize{-1.0f, -1.0f};
    bool m_dirty = true;
};

}  // namespace Platform::UI
