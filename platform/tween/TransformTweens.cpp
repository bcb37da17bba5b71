/*
 * Makes tweens that drive a Transform's position, scale or rotation through pairs of getter and
 * setter closures. The public methods choose a property, a space and an axis, and hand them to
 * Axis, Whole or Rotation, which build the closures for Tween::To; punches and shakes build theirs
 * in place. The closures hold a plain pointer to the Transform, so it must still exist at that
 * address whenever one of them runs.
 */
#include "platform/tween/TransformTweens.h"

namespace Platform
{
namespace
{
// Axis 0 is x, 1 is y and any other number is z; the setter in Axis follows the same mapping, and
// the two must stay in step.
float Component(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Free functions with matching signatures, so that a property can be passed around as two plain
// pointers. A getter must be paired with the setter of the same space, or the tween would read a
// world value and write it as a local one.
Vector3 WorldPosition(const Transform& t) { return t.GetPosition(); }
void SetWorldPosition(Transform& t, Vector3 v) { t.SetPosition(v); }
Vector3 LocalPosition(const Transform& t) { return t.GetLocalPosition(); }
void SetLocalPosition(Transform& t, Vector3 v) { t.SetLocalPosition(v); }
Vector3 LocalScale(const Transform& t) { return t.GetLocalScale(); }
void SetLocalScale(Transform& t, Vector3 v) { t.SetLocalScale(v); }

using Read = Vector3 (*)(const Transform&);
using Write = void (*)(Transform&, Vector3);

// Each axis tween reads the whole vector when it sets its part, so the other axes keep whatever
// else moves them.
Tween Axis(Transform& transform, int axis, float end, float duration, Read read, Write write)
{
    // The closures run after this function has returned, so they capture the address by value.
    Transform* t = &transform;
    return Tween::To(
        transform, [t, axis, read] { return Component(read(*t), axis); },
        [t, axis, read, write](float v) {
            // With the position at (3, 5, 0), an x tween that sets 4 writes (4, 5, 0). If y has
            // moved to 6 by the next step, that 6 is read here and kept, so MoveX and MoveY can
            // run side by side.
            Vector3 value = read(*t);
            (axis == 0 ? value.x : axis == 1 ? value.y : value.z) = v;
            write(*t, value);
        },
        end, duration);
}

// Writes all three components at each set, so unlike Axis it overrides whatever else moves the
// same property; of two such tweens on one Transform, the one that writes last wins.
Tween Whole(Transform& transform, Vector3 end, float duration, Read read, Write write)
{
    Transform* t = &transform;
    return Tween::To(transform, [t, read] { return read(*t); }, [t, write](Vector3 v) { write(*t, v); }, end, duration);
}

Tween Rotation(Transform& transform, Vector3 end, float duration, RotateMode mode, bool local)
{
    Transform* t = &transform;
    // The type the closures carry decides how the tween blends. Here it is the three angles as
    // plain numbers, so an end several turns away is reached by going through those turns.
    if (mode == RotateMode::FullTurns)
        return Tween::To(
            transform, [t, local] { return local ? t->GetLocalEulerAngles() : t->GetEulerAngles(); },
            [t, local](Vector3 v) { local ? t->SetLocalEulerAngles(v) : t->SetEulerAngles(v); }, end, duration);
    // Here the tween blends orientations, which hold no count of turns, so whole turns in `end`
    // are lost. The angles are converted once, when the tween is made.
    return Tween::To(
        transform, [t, local] { return local ? t->GetLocalRotation() : t->GetRotation(); },
        [t, local](Quaternion q) { local ? t->SetLocalRotation(q) : t->SetRotation(q); }, Quaternion::Euler(end),
        duration);
}
}  // namespace

Tween TransformTweens::Move(Transform& transform, Vector3 end, float duration)
{
    return Whole(transform, end, duration, WorldPosition, SetWorldPosition);
}

Tween TransformTweens::MoveX(Transform& transform, float end, float duration)
{
    return Axis(transform, 0, end, duration, WorldPosition, SetWorldPosition);
}

Tween TransformTweens::MoveY(Transform& transform, float end, float duration)
{
    return Axis(transform, 1, end, duration, WorldPosition, SetWorldPosition);
}

Tween TransformTweens::MoveZ(Transform& transform, float end, float duration)
{
    return Axis(transform, 2, end, duration, WorldPosition, SetWorldPosition);
}

Tween TransformTweens::MoveLocal(Transform& transform, Vector3 end, float duration)
{
    // The same tween as Move but through the local accessors, so `end` is a position relative to
    // the parent.
    return Whole(transform, end, duration, LocalPosition, SetLocalPosition);
}

Tween TransformTweens::MoveLocalX(Transform& transform, float end, float duration)
{
    return Axis(transform, 0, end, duration, LocalPosition, SetLocalPosition);
}

Tween TransformTweens::MoveLocalY(Transform& transform, float end, float duration)
{
    return Axis(transform, 1, end, duration, LocalPosition, SetLocalPosition);
}

Tween TransformTweens::MoveLocalZ(Transform& transform, float end, float duration)
{
    return Axis(transform, 2, end, duration, LocalPosition, SetLocalPosition);
}

Tween TransformTweens::Scale(Transform& transform, Vector3 end, float duration)
{
    return Whole(transform, end, duration, LocalScale, SetLocalScale);
}

Tween TransformTweens::Scale(Transform& transform, float uniform, float duration)
{
    // A uniform 2 becomes (2, 2, 2). The vector argument selects the other overload, so this does
    // not call itself, and a Transform with uneven scale ends with equal axes.
    return Scale(transform, Vector3{uniform, uniform, uniform}, duration);
}

Tween TransformTweens::ScaleX(Transform& transform, float end, float duration)
{
    return Axis(transform, 0, end, duration, LocalScale, SetLocalScale);
}

Tween TransformTweens::ScaleY(Transform& transform, float end, float duration)
{
    return Axis(transform, 1, end, duration, LocalScale, SetLocalScale);
}

Tween TransformTweens::ScaleZ(Transform& transform, float end, float duration)
{
    return Axis(transform, 2, end, duration, LocalScale, SetLocalScale);
}

Tween TransformTweens::Rotate(Transform& transform, Vector3 end, float duration, RotateMode mode)
{
    // The last argument picks the space: false reads and writes the world rotation, true in
    // RotateLocal the local one.
    return Rotation(transform, end, duration, mode, false);
}

Tween TransformTweens::RotateLocal(Transform& transform, Vector3 end, float duration, RotateMode mode)
{
    return Rotation(transform, end, duration, mode, true);
}

Tween TransformTweens::PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato,
                                     float elasticity)
{
    Transform* t = &transform;
    // Punches and shakes work on local values, so a parent can move while they play.
    return Tween::Punch(transform, [t] { return t->GetLocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
                        punch, duration, vibrato, elasticity);
}

Tween TransformTweens::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity)
{
    Transform* t = &transform;
    return Tween::Punch(transform, [t] { return t->GetLocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, punch,
                        duration, vibrato, elasticity);
}

Tween TransformTweens::PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato,
                                     float elasticity)
{
    Transform* t = &transform;
    // The closures carry a quaternion, while `punch` stays a vector with one amount per axis.
    return Tween::Punch(transform, [t] { return t->GetLocalRotation(); },
                        [t](Quaternion q) { t->SetLocalRotation(q); }, punch, duration, vibrato, elasticity);
}

Tween TransformTweens::ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato,
                                     float randomness, bool fadeOut)
{
    Transform* t = &transform;
    // Shake takes the duration before the strength, the reverse of Punch. Take care with the
    // numbers at the end too: an int and a float swapped there would convert without an error.
    return Tween::Shake(transform, [t] { return t->GetLocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
                        duration, strength, vibrato, randomness, fadeOut);
}

Tween TransformTweens::ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato,
                                     float randomness, bool fadeOut)
{
    Transform* t = &transform;
    return Tween::Shake(transform, [t] { return t->GetLocalRotation(); },
                        [t](Quaternion q) { t->SetLocalRotation(q); }, duration, strength, vibrato, randomness,
                        fadeOut);
}

}  // namespace Platform
