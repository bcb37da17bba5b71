#pragma once

#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/WeakRef.h"

#include <cstddef>

namespace Platform
{

/// What a tween animates, in two parts: the object whose life bounds the tween (checked before every
/// step: once it is destroyed the tween dies without touching anything), and the key by which the
/// game kills or completes "the tweens of" something. They differ for things that are not objects
/// themselves: a transform lives as long as its scene object, a material as long as its renderer.
struct TweenTarget
{
    WeakRef<Object> Lifetime;
    const void* Key = nullptr;
    bool HasLifetime = false;

    TweenTarget() = default;
    TweenTarget(std::nullptr_t) {}  // NOLINT: a tween of no target (the time scale, a counter)
    TweenTarget(Object* object)     // NOLINT: implicit, `Tween::To(this, ...)`
        : Lifetime(object), Key(static_cast<const void*>(object)), HasLifetime(object != nullptr)
    {
    }
    TweenTarget(Object& lifetime, const void* key) : Lifetime(&lifetime), Key(key), HasLifetime(true) {}
    TweenTarget(Transform& transform)  // NOLINT: killed by the transform's address
        : TweenTarget(transform.GetSceneObject(), &transform)
    {
    }

    /// The key of an object, as stored by the constructors above (the address of its Object part).
    static const void* KeyOf(const Object* object) { return static_cast<const void*>(object); }
};

}  // namespace Platform
