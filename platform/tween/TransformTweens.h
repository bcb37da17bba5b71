#pragma once

#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenOptions.h"

namespace Platform
{

/// Tweens of a transform's position, scale and rotation. Each is killed by the transform's address
/// (`KillTarget(&transform)`) and dies with the transform's scene object. Single-axis tweens leave the
/// other axes free, so two of them can drive x and y of one object at once.
class TransformTweens final
{
public:
    static Tween Move(Transform& transform, Vector3 end, float duration);
    static Tween MoveX(Transform& transform, float end, float duration);
    static Tween MoveY(Transform& transform, float end, float duration);
    static Tween MoveZ(Transform& transform, float end, float duration);
    static Tween MoveLocal(Transform& transform, Vector3 end, float duration);
    static Tween MoveLocalX(Transform& transform, float end, float duration);
    static Tween MoveLocalY(Transform& transform, float end, float duration);
    static Tween MoveLocalZ(Transform& transform, float end, float duration);

    /// Local scale.
    static Tween Scale(Transform& transform, Vector3 end, float duration);
    static Tween Scale(Transform& transform, float uniform, float duration);
    static Tween ScaleX(Transform& transform, float end, float duration);
    static Tween ScaleY(Transform& transform, float end, float duration);
    static Tween ScaleZ(Transform& transform, float end, float duration);

    /// To Euler angles in degrees; FullTurns travels through the angles as given (0 to 360 is a turn).
    static Tween Rotate(Transform& transform, Vector3 end, float duration, RotateMode mode = RotateMode::Shortest);
    static Tween RotateLocal(Transform& transform, Vector3 end, float duration,
                             RotateMode mode = RotateMode::Shortest);

    // Punches and shakes work on local values and end where they started.
    static Tween PunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    /// `punch` in Euler degrees.
    static Tween PunchRotation(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    static Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    /// `strength` in Euler degrees per axis.
    static Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
};

}  // namespace Platform
