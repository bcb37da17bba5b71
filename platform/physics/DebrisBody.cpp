#include "platform/physics/DebrisBody.h"

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/DebrisWorld.h"

#include <algorithm>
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

void DebrisBody::SetFloor(float height, float bounce, Vector3 halfSize, bool rolls)
{
    m_hasFloor = std::isfinite(height);
    m_floorHeight = height;
    m_bounce = std::isfinite(bounce) ? std::clamp(bounce, 0.0f, 1.0f) : 0.0f;
    const auto size = [](float half) { return std::isfinite(half) && half > 0.01f ? half : 0.01f; };
    m_halfSize = {size(halfSize.x), size(halfSize.y), size(halfSize.z)};
    m_rolls = rolls;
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
    if (m_hasFloor)
        LandOnFloor(transform, deltaSeconds);
}

void DebrisBody::LandOnFloor(Transform& transform, float deltaSeconds)
{
    // Slower landings than this stop dead, so a piece comes to rest instead of trembling on the floor.
    constexpr float RestingSpeed = 0.6f;
    constexpr float SlideFriction = 4.0f;  // fraction of the sliding speed lost per second on the floor
    constexpr float SettleRate = 10.0f;    // how fast a piece lying on the floor tips over flat, per second

    const Quaternion rotation = transform.GetRotation();
    const Vector3 ex = rotation * Vector3::Right();
    const Vector3 ey = rotation * Vector3::Up();
    const Vector3 ez = rotation * Vector3::Forward();
    const float reach = std::fabs(ex.y) * m_halfSize.x + std::fabs(ey.y) * m_halfSize.y + std::fabs(ez.y) * m_halfSize.z;
    Vector3 position = transform.GetPosition();
    if (position.y - reach > m_floorHeight)
        return;
    position.y = m_floorHeight + reach;
    transform.SetPosition(position);
    if (m_velocity.y < 0.0f)
        m_velocity.y = -m_velocity.y * m_bounce < RestingSpeed ? 0.0f : -m_velocity.y * m_bounce;
    const float grip = 1.0f / (1.0f + SlideFriction * deltaSeconds);
    m_velocity.x *= grip;
    m_velocity.z *= grip;

    // Lying on the floor the piece turns to face front, as it would fall flat; its turn in the picture's
    // plane goes to its nearest flat side (long side down), or, rolling, follows the sliding.
    const float angle = std::atan2(ex.y, ex.x) * Mathf::Rad2Deg;
    float target = angle;
    if (!m_rolls)
    {
        const float offset = m_halfSize.x >= m_halfSize.y ? 0.0f : 90.0f;
        target = std::round((angle - offset) / 180.0f) * 180.0f + offset;
    }
    const Quaternion flat = Quaternion::AngleAxis(target, Vector3::Forward());
    const float t = 1.0f - std::exp(-SettleRate * deltaSeconds);
    const float sign = rotation.x * flat.x + rotation.y * flat.y + rotation.z * flat.z + rotation.w * flat.w < 0.0f ? -1.0f : 1.0f;
    transform.SetRotation(Normalized({rotation.x + (sign * flat.x - rotation.x) * t, rotation.y + (sign * flat.y - rotation.y) * t,
                                      rotation.z + (sign * flat.z - rotation.z) * t, rotation.w + (sign * flat.w - rotation.w) * t}));
    m_angularVelocity = m_rolls ? Vector3{0.0f, 0.0f, -m_velocity.x / m_halfSize.x * Mathf::Rad2Deg} : Vector3::Zero();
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
