/*
 * Makes sure on Awake that the object has a rect.
 */
#include "platform/ui/RectMask.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI
{

void RectMask::Awake() { RectTransform::Ensure(GetSceneObject()); }

}  // namespace Platform::UI
