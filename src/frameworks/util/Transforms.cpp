/*
 * Changes one coordinate by reading the whole position, replacing one component and writing it
 * back, either on the position or on the local position. The two destroy methods walk the children
 * in opposite directions, because one defers the removal and the other removes at once.
 */
#include "src/frameworks/util/Transforms.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{

// Edits a copy, so the transform does not move until SetPosition writes all three coordinates
// back.
void Transforms::SetX(Platform::Transform& transform, float x)
{
    Platform::Vector3 position = transform.GetPosition();
    position.x = x;
    transform.SetPosition(position);
}

void Transforms::SetY(Platform::Transform& transform, float y)
{
    Platform::Vector3 position = transform.GetPosition();
    position.y = y;
    transform.SetPosition(position);
}

void Transforms::SetZ(Platform::Transform& transform, float z)
{
    Platform::Vector3 position = transform.GetPosition();
    position.z = z;
    transform.SetPosition(position);
}

// The local getter and setter belong together; pairing one with its non-local counterpart would
// write coordinates of one space into the other.
void Transforms::SetLocalX(Platform::Transform& transform, float x)
{
    Platform::Vector3 position = transform.GetLocalPosition();
    position.x = x;
    transform.SetLocalPosition(position);
}

void Transforms::SetLocalY(Platform::Transform& transform, float y)
{
    Platform::Vector3 position = transform.GetLocalPosition();
    position.y = y;
    transform.SetLocalPosition(position);
}

void Transforms::SetLocalZ(Platform::Transform& transform, float z)
{
    Platform::Vector3 position = transform.GetLocalPosition();
    position.z = z;
    transform.SetLocalPosition(position);
}

// Destruction waits for the end of the frame, so the child list keeps its size and the index can
// run upwards.
void Transforms::DestroyChildren(Platform::Transform& transform)
{
    Platform::Runtime& runtime = Platform::Runtime::Current();
    const Platform::SceneObject& object = transform.GetSceneObject();
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        runtime.Destroy(object.GetChild(i));
}

void Transforms::DestroyChildrenImmediate(Platform::Transform& transform)
{
    Platform::Runtime& runtime = Platform::Runtime::Current();
    // With three children the indices are 2, 1, 0; walking upwards would skip the child that
    // slides into a freed place. The unsigned counter stops at 0 and is used as i - 1, so it never
    // wraps.
    const Platform::SceneObject& object = transform.GetSceneObject();
    // From the end: each destruction removes the child from the list being walked.
    for (std::size_t i = object.GetChildCount(); i > 0; --i)
        runtime.DestroyImmediate(object.GetChild(i - 1));
}

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
