/*
 * Moves a broken-up cannon's pieces between physics flight and their stored local poses.
 * Registration records a pose for a piece; an explosion hands the pieces to physics, and a restore
 * makes them kinematic again and tweens them back. A restore is tracked by a flag on each
 * registered piece, a count of flagged pieces and a serial number, and those must stay in step:
 * whoever clears a flag lowers the count, and the path that brings it to zero normally ends the
 * restore. Poses are read at registration, so pieces must be at rest by then.
 */
#include "src/playfield/cannon/views/CannonExplodeController.h"

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/DebrisBody.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Game::Cannon
{

using Platform::DebrisBody;
using Platform::Vector3;

void CannonExplodeController::Awake()
{
    // Rebuilds the registry from the template's list. The lookup before each insert keeps a piece
    // listed twice from getting two entries.
    partsTransformData.clear();
    for (DebrisBody* part : parts)
        if (part != nullptr && Find(*part) == nullptr)
            partsTransformData.push_back({part, CapturePose(*part, true)});
}

PartTransformData CannonExplodeController::CapturePose(DebrisBody& part, bool autoRestore)
{
    // Local values are kept, so the rest pose stays right wherever the cannon has moved by the
    // time of the restore.
    const Platform::Transform& transform = part.GetTransform();
    return {.AutoRestore = autoRestore, .LocalPosition = transform.GetLocalPosition(),
            .LocalRotation = transform.GetLocalEulerAngles()};
}

CannonExplodeController::RegisteredPart* CannonExplodeController::Find(const DebrisBody& part)
{
    for (RegisteredPart& registered : partsTransformData)
        if (registered.Part == &part)
            return &registered;
    return nullptr;
}

const CannonExplodeController::RegisteredPart* CannonExplodeController::Find(const DebrisBody& part) const
{
    // The cast is sound because the non-const overload changes nothing; it just returns a mutable
    // pointer.
    return const_cast<CannonExplodeController*>(this)->Find(part);
}

const PartTransformData* CannonExplodeController::GetPartData(const DebrisBody& part) const
{
    // The result points into the registry vector, so adding or removing a part can invalidate it.
    // An unregistered piece gives null.
    const RegisteredPart* registered = Find(part);
    return registered != nullptr ? &registered->Pose : nullptr;
}

void CannonExplodeController::Explode(Vector3 cannonPosition, float explosionForce)
{
    Platform::Random& random = Platform::Random::Default();
    // The force grows with the square of the input: 2 gives 4 x pi, about 12.57, and a drawn
    // factor of 1.5 makes that about 18.85.
    const float baseForce = explosionForce * explosionForce * Platform::Mathf::Pi;
    for (DebrisBody* part : parts)
    {
        if (part == nullptr)
            continue;
        // A tween still gliding the piece home would go on writing its transform against the
        // physics, so it is stopped first.
        if (RegisteredPart* registered = Find(*part))
            StopGliding(*registered);
        part->GetSceneObject().SetActive(true);
        part->SetKinematic(false);
        const float factor = random.FloatBetween(forceFrom, forceTo);
        const Platform::Vector2 offset = random.PointInUnitCircle();
        const Vector3 centre{cannonPosition.x + offset.x, cannonPosition.y + offset.y + 0.5f, 0.0f};
        part->AddExplosionForce(baseForce * factor, centre, explosionRadius);

        // Mostly a turn in the picture's plane, with some tumble in depth.
        const float push = part->GetPendingForce().Magnitude();
        // Since z is 1 or -1, the axis can't have zero length and normalising it is well defined.
        // The spin speed then depends on the push alone, not on the drawn tilt.
        const Vector3 axis{random.FloatBetween(-0.6f, 0.6f), random.FloatBetween(-0.6f, 0.6f),
                           random.Fraction() < 0.5f ? -1.0f : 1.0f};
        // With a push of 10, a spinPerForce of 1 and a mass of 2 the piece turns at 5 degrees per
        // second. The push is read after the explosion force is added, so nearer and farther
        // pieces can spin differently.
        part->SetAngularVelocity(axis.Normalized() * (push * spinPerForce / part->GetMass()));
    }
}

void CannonExplodeController::Restore(float speed, std::function<void()> onRestored)
{
    // A replaced restore's pieces start over from wherever they are; its callback is dropped.
    for (RegisteredPart& registered : partsTransformData)
        StopGliding(registered);
    // Completions that carry an older serial are ignored from here on, so a replaced restore can't
    // count down the new one.
    ++restoreSerial;
    pendingRestores = 0;
    onRestoredCallback = std::move(onRestored);

    // Zero, negative, infinite or NaN speeds fall back to the normal pace, which keeps the
    // divisions below valid. A speed of 2 turns a one-second move into half a second.
    const float pace = speed > 0.0f && std::isfinite(speed) ? speed : 1.0f;
    const float moveTime = restoreMoveTime / pace;
    const float rotateTime = restoreRotateTime / pace;
    const std::uint32_t serial = restoreSerial;
    for (DebrisBody* part : parts)
    {
        RegisteredPart* registered = part != nullptr ? Find(*part) : nullptr;
        if (registered == nullptr || !registered->Pose.AutoRestore)
            continue;
        part->SetKinematic(true);
        Platform::Transform& transform = part->GetTransform();
        Platform::Tween move = Platform::TransformTweens::MoveLocal(transform, registered->Pose.LocalPosition, moveTime)
                                   .SetEase(restoreEaseMove);
        Platform::Tween rotate =
            Platform::TransformTweens::RotateLocal(transform, registered->Pose.LocalRotation, rotateTime, rotateMode)
                .SetEase(restoreEaseRotate);
        registered->Restoring = true;
        // A piece counts once though it has two tweens: the completion hangs on the longer one, or
        // on the rotation when both last equally long.
        ++pendingRestores;
        (moveTime > rotateTime ? move : rotate).OnComplete([this, serial, part] { OnPieceHome(serial, part); });
    }
    if (pendingRestores == 0)
        FinishRestore();
}

void CannonExplodeController::OnPieceHome(std::uint32_t restore, DebrisBody* part)
{
    if (restore != restoreSerial)
        return;
    // The piece may have left the registry or been stopped since its tween began; in both cases it
    // has already been taken off the count.
    RegisteredPart* registered = Find(*part);
    if (registered == nullptr || !registered->Restoring)
        return;
    registered->Restoring = false;
    if (--pendingRestores == 0)
        FinishRestore();
}

void CannonExplodeController::FinishRestore()
{
    pendingRestores = 0;
    // The callback is moved out and the member cleared before the call, so a callback that asks
    // for another restore doesn't have its new callback wiped here.
    std::function<void()> callback = std::move(onRestoredCallback);
    onRestoredCallback = nullptr;
    if (callback)
        callback();
    HideParts();
}

void CannonExplodeController::StopGliding(RegisteredPart& registered)
{
    if (Platform::TweenManager* tweens = Platform::TweenManager::TryCurrent())
        tweens->KillTarget(&registered.Part->GetTransform());
    // The flag guards the count, so stopping a piece twice lowers it once. Ending the restore is
    // left to the caller, which knows whether it is replacing, finishing or breaking it off.
    if (!registered.Restoring)
        return;
    registered.Restoring = false;
    --pendingRestores;
}

void CannonExplodeController::JumpToRest(const RegisteredPart& registered)
{
    DebrisBody& part = *registered.Part;
    // Physics lets go of the piece before the pose is written, so it stays where it is put.
    part.SetKinematic(true);
    Platform::Transform& transform = part.GetTransform();
    transform.SetLocalPosition(registered.Pose.LocalPosition);
    transform.SetLocalEulerAngles(registered.Pose.LocalRotation);
}

void CannonExplodeController::RestoreImmediately()
{
    // Read before the loop, because stopping the pieces brings the count down to zero. Pieces that
    // don't restore themselves are put back here too.
    const bool wasRestoring = pendingRestores > 0;
    for (RegisteredPart& registered : partsTransformData)
    {
        StopGliding(registered);
        JumpToRest(registered);
    }
    // The pieces are home, so a restore on its way is done.
    if (wasRestoring)
        FinishRestore();
    else
        HideParts();
}

void CannonExplodeController::RestorePartImmediately(DebrisBody& part)
{
    RegisteredPart* registered = Find(part);
    if (registered == nullptr)
        return;
    const bool wasRestoring = registered->Restoring;
    StopGliding(*registered);
    JumpToRest(*registered);
    // If this was the last piece under way, the restore ends here, since its killed tween won't
    // report. Otherwise the remaining pieces carry on.
    if (wasRestoring && pendingRestores == 0)
        FinishRestore();
}

void CannonExplodeController::AddPart(DebrisBody& part, bool autoRestore)
{
    if (std::find(parts.begin(), parts.end(), &part) != parts.end())
        return;
    parts.push_back(&part);
    // A piece can be registered yet no longer listed; its old pose is then overwritten rather than
    // a second entry added.
    if (RegisteredPart* registered = Find(part))
        registered->Pose = CapturePose(part, autoRestore);
    else
        partsTransformData.push_back({&part, CapturePose(part, autoRestore)});
}

void CannonExplodeController::RemovePart(DebrisBody& part)
{
    const auto listed = std::find(parts.begin(), parts.end(), &part);
    if (listed == parts.end())
        return;
    // Taken off the list before a restore can finish below, so the final hiding passes over the
    // piece that left.
    parts.erase(listed);
    RegisteredPart* registered = Find(part);
    if (registered == nullptr)
        return;
    // Kept in a local because erasing the entry leaves `registered` dangling. The glide must also
    // be stopped before the erase, while the entry exists.
    const bool wasRestoring = registered->Restoring;
    StopGliding(*registered);
    std::erase_if(partsTransformData, [&part](const RegisteredPart& entry) { return entry.Part == &part; });
    // The restore no longer waits on a piece that left.
    if (wasRestoring && pendingRestores == 0)
        FinishRestore();
}

void CannonExplodeController::HideParts()
{
    for (DebrisBody* part : parts)
        if (part != nullptr)
            part->GetSceneObject().SetActive(false);
}

}  // namespace Game::Cannon
