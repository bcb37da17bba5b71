#include "platform/physics/DebrisBody.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/DebrisWorld.h"

#include <cmath>

namespace Platform
{
namespace
{
// Products of many small turns drift off unit length; a drifting rotation would start to scale the piece.
Quaternion Normalized(Quaternion q)
{
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (!(length > 1e-6f))
        return Quaternion::Identity();
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}
}  // namespace

DebrisBody::~DebrisBody() { LeaveWorld(); }

void DebrisBody::SetKinematic(bool kinematic)
{
    m_isKinematic = kinematic;
    if (kinematic)
        Stop();
}

void DebrisBody::SetMass(float mass)
{
    if (mass > 0.0f && std::isfinite(mass))
        m_mass = mass;
}

void DebrisBody::AddForce(Vector3 force, ForceMode mode)
{
    if (m_isKinematic)
        return;
    if (mode == ForceMode::Impulse)
        m_velocity += force / m_mass;
    else
        m_pendingForce += force;
}

void DebrisBody::AddExplosionForce(float force, Vector3 centre, float radius, ForceMode mode)
{
    if (m_isKinematic)
        return;
    const Vector3 away = GetTransform().GetPosition() - centre;
    const float distance = away.Magnitude();
    if (radius > 0.0f && distance > radius)
        return;
    const float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // A piece sitting on the centre has no "away": it is thrown straight up.
    const Vector3 direction = distance > 1e-5f ? away / distance : Vector3::Up();
    AddForce(direction * (force * falloff), mode);
}

DebrisPose DebrisBody::CaptureLocalPose()
{
    const Transform& transform = GetTransform();
    m_capturedPose = {transform.GetLocalPosition(), transform.GetLocalRotation()};
    return m_capturedPose;
}

void DebrisBody::RestoreLocalPose() { ApplyLocalPose(m_capturedPose); }

void DebrisBody::ApplyLocalPose(const DebrisPose& pose)
{
    Transform& transform = GetTransform();
    transform.SetLocalPosition(pose.LocalPosition);
    transform.SetLocalRotation(pose.LocalRotation);
    Stop();
}

void DebrisBody::OnEnable()
{
    if (Runtime* runtime = Runtime::TryCurrent())
        if (DebrisWorld* world = runtime->TryGetService<DebrisWorld>())
            world->Register(*this);
}

void DebrisBody::OnDisable() { LeaveWorld(); }

void DebrisBody::Integrate(float deltaSeconds, Vector3 gravity)
{
    if (m_isKinematic)
        return;
    Vector3 acceleration = m_pendingForce / m_mass;
    if (m_usesGravity)
        acceleration += gravity;
    m_pendingForce = Vector3::Zero();
    m_velocity += acceleration * deltaSeconds;
    m_velocity *= 1.0f / (1.0f + m_drag * deltaSeconds);
    m_angularVelocity *= 1.0f / (1.0f + m_angularDrag * deltaSeconds);

    Transform& transform = GetTransform();
    transform.SetPosition(transform.GetPosition() + m_velocity * deltaSeconds);
    const float degreesPerSecond = m_angularVelocity.Magnitude();
    if (degreesPerSecond > 1e-5f)
        transform.SetRotation(Normalized(
            Quaternion::AngleAxis(degreesPerSecond * deltaSeconds, m_angularVelocity / degreesPerSecond) *
            transform.GetRotation()));
}

void DebrisBody::Stop()
{
    m_velocity = Vector3::Zero();
    m_angularVelocity = Vector3::Zero();
    m_pendingForce = Vector3::Zero();
}

void DebrisBody::LeaveWorld()
{
    if (m_world != nullptr)
        m_world->Unregister(*this);
}

}  // namespace Platform
