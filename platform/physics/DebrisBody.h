#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/DebrisPose.h"

namespace Platform
{

class DebrisWorld;

enum class ForceMode
{
    Force,    // spread over the next step: velocity += force / mass x step time
    Impulse,  // at once: velocity += force / mass
};

/// A small 3D rigid piece (a barrier or cannon fragment). Kinematic pieces stay where their transform
/// puts them; free ones fall and fly under the debris world's steps, which move the object's transform
/// and nothing else (the object's renderers draw it). A piece takes part while enabled and active.
class DebrisBody final : public Component
{
public:
    ~DebrisBody() override;

    bool IsKinematic() const { return m_isKinematic; }
    /// Becoming kinematic stops the piece: velocities and waiting forces are cleared.
    void SetKinematic(bool kinematic);
    bool UsesGravity() const { return m_usesGravity; }
    void SetUsesGravity(bool usesGravity) { m_usesGravity = usesGravity; }
    float GetMass() const { return m_mass; }
    /// Non-positive or NaN masses are refused (kept as they were).
    void SetMass(float mass);
    /// Fractions of speed lost per second; 0 keeps the speed.
    float GetDrag() const { return m_drag; }
    void SetDrag(float drag) { m_drag = drag > 0.0f ? drag : 0.0f; }
    float GetAngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag) { m_angularDrag = drag > 0.0f ? drag : 0.0f; }

    /// World units per second.
    Vector3 GetVelocity() const { return m_velocity; }
    void SetVelocity(Vector3 velocity) { m_velocity = velocity; }
    /// Degrees per second about each world axis: the spin.
    Vector3 GetAngularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(Vector3 degreesPerSecond) { m_angularVelocity = degreesPerSecond; }

    /// Ignored while kinematic.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    /// A push away from `centre`: `force` at the centre, falling off linearly to nothing at `radius`
    /// (a radius of 0 reaches any distance at full force). Ignored while kinematic.
    void AddExplosionForce(float force, Vector3 centre, float radius, ForceMode mode = ForceMode::Force);
    /// The plain force gathered since the last step; the next step applies and clears it.
    Vector3 GetPendingForce() const { return m_pendingForce; }

    /// A floor at world height `height` that the piece lands on instead of falling through. The piece is
    /// taken as a box of `halfSize` (world units) about its origin, so a turned piece rests on its lowest
    /// corner. It bounces back with `bounce` (0..1) of its downward speed; lying on the floor it slides to a
    /// stop and settles flat on its longest side, facing front, unless it `rolls` (a wheel), when friction
    /// turns its sliding into rolling instead. Without a floor it falls freely.
    void SetFloor(float height, float bounce, Vector3 halfSize, bool rolls = false);
    void ClearFloor() { m_hasFloor = false; }
    bool HasFloor() const { return m_hasFloor; }
    float GetFloorHeight() const { return m_floorHeight; }

    /// Remembers the piece's local pose as its rest pose, and returns it.
    DebrisPose CaptureLocalPose();
    /// Puts the piece back at its captured rest pose, stopped.
    void RestoreLocalPose();
    void ApplyLocalPose(const DebrisPose& pose);
    const DebrisPose& GetCapturedPose() const { return m_capturedPose; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DebrisWorld;

    void Integrate(float deltaSeconds, Vector3 gravity);
    void LandOnFloor(Transform& transform, float deltaSeconds);
    void Stop();
    void LeaveWorld();

    DebrisWorld* m_world = nullptr;  // the world this piece is registered with, which outlives the link
    bool m_isKinematic = false;
    bool m_usesGravity = true;
    float m_mass = 1.0f;
    float m_drag = 0.0f;
    float m_angularDrag = 0.05f;
    Vector3 m_velocity;
    Vector3 m_angularVelocity;
    Vector3 m_pendingForce;
    DebrisPose m_capturedPose;
    bool m_hasFloor = false;
    bool m_rolls = false;
    float m_floorHeight = 0.0f;
    float m_bounce = 0.0f;
    Vector3 m_halfSize{0.1f, 0.1f, 0.1f};
};

}  // namespace Platform
