#include "app/lib/autoplay/AutoplaySession.h"

#include "platform/core/Log.h"

#include <ostream>
#include <string>

namespace OrbBurst::Autoplay
{

AutoplaySession::AutoplaySession(Platform::Runtime& runtime, Platform::Input& input, const AutoplaySessionSettings& settings,
                                 std::ostream& out)
    : m_runtime(runtime), m_settings(settings)
{
    if (m_settings.Levels)
        m_report = std::make_unique<LevelRunReport>(runtime, [&out](const LevelRunLine& line) {
            // Flushed per line: whoever reads the pipe sees each level as it ends.
            out << FormatLevelRunLine(line) << std::endl;
        });
    if (m_settings.Autoplay)
        m_finger = std::make_unique<AutoplayFinger>(runtime, input, AutoplayFingerOptions{.OverlayView = m_settings.OverlayView});
}

AutoplaySession::~AutoplaySession() = default;

bool AutoplaySession::IsDone()
{
    if (m_report == nullptr)
        return false;
    if (m_report->LinesReported() >= *m_settings.Levels)
        return true;
    // Only a finger can be stuck: a person may leave the menu open as long as they like.
    if (m_finger != nullptr && !m_stalled && m_runtime.GetClock().UnscaledTime() - m_report->LastChangeSeconds() > StallSeconds)
    {
        m_stalled = true;
        Platform::Log::Error("Autoplay: the game flow has not moved for " + std::to_string(static_cast<int>(StallSeconds)) +
                             " s; the run ends");
    }
    return m_stalled;
}

}  // namespace OrbBurst::Autoplay
