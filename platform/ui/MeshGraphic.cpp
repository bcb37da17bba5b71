/*
 * Builds the mesh lazily inside GetMesh, through the virtual PopulateMesh, which by default runs
 * the builder if one is set.
 */
#include "platform/ui/MeshGraphic.h"

#include "platform/core/Log.h"

#include <exception>

namespace Platform::UI
{

void MeshGraphic::SetMeshBuilder(Builder builder)
{
    m_builder = std::move(builder);
    m_dirty = true;
}

const UiMesh& MeshGraphic::GetMesh()
{
    const Vector2 size = GetRectTransform().GetRect().Size();
    if (!m_dirty && size == m_builtForSize)
        return m_mesh;
    m_mesh.Clear();
    try
    {
        PopulateMesh(m_mesh);
    }
    catch (const std::exception& e)
    {
        // A broken builder draws nothing rather than stopping the frame.
        m_mesh.Clear();
        Log::Error(std::string("Exception while building an interface mesh: ") + e.what());
    }
    // Recorded after a failure too, so a throwing builder runs again only once the size changes or
    // the mesh is marked dirty.
    m_builtForSize = size;
    m_dirty = false;
    return m_mesh;
}

void MeshGraphic::PopulateMesh(UiMesh& mesh)
{
    if (m_builder)
        m_builder(*this, mesh);
}

}  // namespace Platform::UI
