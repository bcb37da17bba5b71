/*
 * Learns a screen template's class and whether it may be instantiated by building a throwaway
 * detached copy and asking the copy's root screen component.
 */
#include "src/frameworks/ui_frame/ScreenTemplates.h"

#include <memory>

namespace Kestrane::UIFramework
{

ScreenTemplateFacts ScreenTemplates::Inspect(const Platform::Template& source)
{
    std::unique_ptr<Platform::SceneObject> copy = Platform::SceneObject::CreateDetached(source.Name);
    if (source.Build)
        source.Build(*copy);
    ScreenTemplateFacts facts;
    // Without one the facts keep their defaults, and UILayer::RegisterEntry skips the entry.
    if (const UIScreenBase* screen = copy->GetComponent<UIScreenBase>())
    {
        facts.ScreenType = screen->GetScreenType();
        facts.CanInstantiate = screen->CanInstantiate();
    }
    return facts;
}

}  // namespace Kestrane::UIFramework
