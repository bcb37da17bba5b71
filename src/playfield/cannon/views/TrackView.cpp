/*
 * Maps a fraction of a lap to a point and angle on the tread's outline and spaces the links evenly
 * along it. UpdateRotation turns travel into a shift of _offset, then places each link by its
 * index plus that shift.
 */
#include "src/playfield/cannon/views/TrackView.h"

#include "platform/core/Math.h"
#include "platform/core/Transform.h"

#include <cmath>

namespace Game::Cannon
{

using Platform::Mathf::Pi;
using Platform::Mathf::Rad2Deg;

void TrackView::Start() { UpdateRotation(0.0f); }

float TrackView::GetScaledRadius() const { return Radius * GetTransform().GetLossyScale().x; }

float TrackView::GetScaledDistance() const { return Distance * GetTransform().GetLossyScale().x; }

float TrackView::GetTotalLength() const { return 2.0f * Pi * GetScaledRadius() + 2.0f * GetScaledDistance(); }

CannonTrackPosInfo TrackView::GetPositionInfo(float normalizedPosition) const
{
    const float r = GetScaledRadius();
    const float s = GetScaledDistance();
    const float length = 2.0f * Pi * r + 2.0f * s;
    // fmod keeps the sign, so -0.25 becomes 0.75 here.
    float p = std::fmod(normalizedPosition, 1.0f);
    if (p < 0.0f)
        p += 1.0f;
    // The negated test also catches a length that is not a number.
    if (!(length > 0.0f) || !std::isfinite(p))
        return {-s * 0.5f, r, 0.0f};
    // With r = 1 and s = 4 the lap is about 14.28: the top run ends at 0.28, the right bend at
    // 0.5, the bottom run at 0.78.
    if (p < s / length)
        return {p * length - s * 0.5f, r, 0.0f};
    if (p < (Pi * r + s) / length)
    {
        const float a = length * (p - s / length) / r;
        return {r * std::sin(a) + s * 0.5f, r * std::cos(a), a * Rad2Deg};
    }
    if (p < (Pi * r + 2.0f * s) / length)
        return {s * 0.5f - length * (p - (Pi * r + s) / length), -r, 180.0f};
    const float a = length * (p - (Pi * r + 2.0f * s) / length) / r;
    return {-s * 0.5f - r * std::sin(a), -r * std::cos(a), (a + Pi) * Rad2Deg};
}

void TrackView::UpdateRotation(float distanceTraveled)
{
    const float length = GetTotalLength();
    // Moving right gives a negative distance, so the offset grows and the links run clockwise.
    if (length > 0.0f)
        _offset = std::fmod(_offset - distanceTraveled / length, 1.0f);
    const Platform::Vector3 centre = GetTransform().GetPosition();
    const float count = static_cast<float>(Items.size());
    for (std::size_t i = 0; i < Items.size(); ++i)
    {
        Platform::Transform* link = Items[i];
        if (link == nullptr)
            continue;
        const CannonTrackPosInfo info = GetPositionInfo(static_cast<float>(i) / count + _offset);
        link->SetPosition({centre.x + info.X, centre.y + info.Y, centre.z});
        // Negated because a positive turn about Forward is anticlockwise.
        link->SetLocalRotation(Platform::Quaternion::AngleAxis(-info.Rotation, Platform::Vector3::Forward()));
    }
}

}  // namespace Game::Cannon
