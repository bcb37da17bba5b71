#include "platform/render/ClipPlayer.h"

#include "platform/core/Runtime.h"

#include <algorithm>

namespace Platform
{

void ClipPlayer::LateUpdate()
{
    Step(Runtime::Current().GetClock().DeltaTime());
}

void ClipPlayer::Step(float deltaSeconds)
{
    if (!m_playing || m_clip == nullptr)
        return;
    m_time += deltaSeconds * m_speed;
    const float length = m_clip->Length;
    if (!m_clip->Loop && ((m_speed > 0.0f && m_time >= length) || (m_speed < 0.0f && m_time <= 0.0f)))
    {
        m_time = std::clamp(m_time, 0.0f, length);
        m_playing = false;
    }
    Sample();
}

void ClipPlayer::Sample()
{
    if (m_clip != nullptr)
        m_clip->Sample(GetSceneObject(), m_clip->LocalTime(m_time));
}

}  // namespace Platform
