#pragma once

#include "platform/core/Transform.h"

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{

/// Replace one coordinate of a placement and keep the other two; destroy an object's children.
class Transforms final
{
public:
    Transforms() = delete;

    static void SetX(Platform::Transform& transform, float x);
    static void SetY(Platform::Transform& transform, float y);
    static void SetZ(Platform::Transform& transform, float z);
    static void SetLocalX(Platform::Transform& transform, float x);
    static void SetLocalY(Platform::Transform& transform, float y);
    static void SetLocalZ(Platform::Transform& transform, float z);

    /// At the end of the frame.
    static void DestroyChildren(Platform::Transform& transform);
    /// Now, from the last child to the first.
    static void DestroyChildrenImmediate(Platform::Transform& transform);
};

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
