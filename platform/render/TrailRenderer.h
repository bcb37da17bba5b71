#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/RingBuffer.h"

#include <cstddef>

namespace Platform
{

/// A ribbon along the object's recent positions (a bullet's trace): a point is kept whenever the
/// object has moved `MinVertexDistance` since the last, and dropped once older than `Time` seconds of
/// game time. The ribbon runs from the object (start width and colour) to the oldest point (end).
/// Points live in a ring buffer taken once; when it is full the oldest point goes first.
class TrailRenderer final : public Renderer
{
public:
    static constexpr std::size_t DefaultCapacity = 64;

    explicit TrailRenderer(std::size_t capacity = DefaultCapacity);

    float GetTime() const { return m_time; }
    void SetTime(float seconds) { m_time = seconds; }
    float GetStartWidth() const { return m_startWidth; }
    void SetStartWidth(float width) { m_startWidth = width; }
    float GetEndWidth() const { return m_endWidth; }
    void SetEndWidth(float width) { m_endWidth = width; }
    Color GetStartColor() const { return m_startColor; }
    void SetStartColor(const Color& color) { m_startColor = color; }
    Color GetEndColor() const { return m_endColor; }
    void SetEndColor(const Color& color) { m_endColor = color; }
    float GetMinVertexDistance() const { return m_minVertexDistance; }
    void SetMinVertexDistance(float distance) { m_minVertexDistance = distance; }
    /// Off: no new points; the kept ones still age away.
    bool IsEmitting() const { return m_emitting; }
    void SetEmitting(bool emitting) { m_emitting = emitting; }

    void SetCapacity(std::size_t capacity) { m_points.SetCapacity(capacity); }
    std::size_t GetCapacity() const { return m_points.Capacity(); }
    void Clear() { m_points.Clear(); }

    /// Kept points, oldest first (the object's live position is not among them).
    std::size_t GetPositionCount() const { return m_points.Size(); }
    Vector3 GetPosition(std::size_t index) const { return m_points[index].Position; }

    /// Records the object's position at game time `now` and forgets points older than Time.
    void Sample(double now);

    Bounds GetBounds() const override;
    void Draw(SceneDrawContext& context) const override;

    /// A pooled object starts its trail anew rather than streak from where it was last used.
    void OnEnable() override { Clear(); }
    void LateUpdate() override;

private:
    struct Point
    {
        Vector3 Position;
        double Time = 0.0;
    };

    RingBuffer<Point> m_points;
    float m_time = 0.3f;
    float m_startWidth = 0.1f;
    float m_endWidth = 0.0f;
    Color m_startColor = Color::White();
    Color m_endColor = Color::White().WithAlpha(0.0f);
    float m_minVertexDistance = 0.05f;
    bool m_emitting = true;
    double m_now = 0.0;  // game time of the last sample; the ribbon's age is measured from it
};

}  // namespace Platform
