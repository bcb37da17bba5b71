/*
 * Fills the fields of an object that comes into being outside an installer's scene walk, from
 * Awake.
 */
#include "src/frameworks/injection/AutoInjector.h"

#include "src/frameworks/injection/ProjectContext.h"

#include "platform/core/SceneObject.h"

namespace Kestrane::InjectionFramework
{

void AutoInjector::Awake() { ProjectContext::Instance().GetDiContainer().InjectAllComponentsOn(GetSceneObject()); }

}  // namespace Kestrane::InjectionFramework
