#include "src/frameworks/util/SceneObjects.h"

#include "platform/render/Renderer.h"

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{

std::optional<Platform::Bounds> SceneObjects::CalculateBounds(const Platform::SceneObject& object)
{
    std::vector<Platform::Renderer*> renderers;
    object.GetComponentsInChildren(renderers, false);
    std::optional<Platform::Bounds> result;
    for (const Platform::Renderer* renderer : renderers)
    {
        // Particles spread wherever their systems threw them; they would make the object look far larger.
        if (renderer->GetKind() == Platform::RendererKind::Particles)
            continue;
        if (!result)
            result = Platform::Bounds{};
        result->Encapsulate(renderer->GetBounds());
    }
    return result;
}

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
