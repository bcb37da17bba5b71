#pragma once

#include "platform/core/Math.h"

#include <string_view>

namespace Platform
{

class Collider;
class SceneObject;

enum class ContactPhase
{
    Enter,
    Stay,
    Exit,
};

/// One side's view of a trigger contact, valid for the duration of the callback. The contact world fills
/// every field; an injected contact (tests) may leave the colliders null.
struct Contact
{
    Collider* Self = nullptr;          // the receiving object's collider
    Collider* Other = nullptr;         // the collider it touches
    SceneObject* OtherObject = nullptr;
    int OtherLayer = -1;
    std::string_view OtherTag;         // interned: stays valid after the callback too
    /// The point of the other collider closest to this collider's centre, as the step saw them.
    Vector2 Point;
};

}  // namespace Platform
