#pragma once

#include "platform/core/Component.h"
#include "platform/render/AnimationClip.h"

#include <memory>

namespace Platform
{

/// Plays one clip on its object, forwards or (speed -1) backwards, on game time. A clip that does not
/// loop stops at the end it runs towards, holding that pose; a looping one plays until stopped.
class ClipPlayer final : public Component
{
public:
    ClipPlayer() = default;
    explicit ClipPlayer(std::shared_ptr<const AnimationClip> clip) : m_clip(std::move(clip)) {}

    const std::shared_ptr<const AnimationClip>& GetClip() const { return m_clip; }
    void SetClip(std::shared_ptr<const AnimationClip> clip) { m_clip = std::move(clip); }

    /// Starts from the current time; set the time first to start elsewhere (the end, to play reversed).
    void Play() { m_playing = m_clip != nullptr; }
    void Stop() { m_playing = false; }
    bool IsPlaying() const { return m_playing; }

    float GetTime() const { return m_time; }
    void SetTime(float seconds) { m_time = seconds; }
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    float GetLength() const { return m_clip != nullptr ? m_clip->Length : 0.0f; }

    /// Advances a playing clip by `deltaSeconds` and applies its pose.
    void Step(float deltaSeconds);
    /// Applies the pose at the current time.
    void Sample();

    void LateUpdate() override;

private:
    std::shared_ptr<const AnimationClip> m_clip;
    float m_time = 0.0f;
    float m_speed = 1.0f;
    bool m_playing = false;
};

}  // namespace Platform
