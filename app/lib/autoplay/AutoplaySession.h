#pragma once

#include "app/lib/autoplay/AutoplayFinger.h"
#include "app/lib/autoplay/LevelRunReport.h"

#include <iosfwd>
#include <memory>
#include <optional>

namespace OrbBurst::Autoplay
{

struct AutoplaySessionSettings
{
    bool Autoplay = false;
    /// Stop after this many levels were won or lost.
    std::optional<int> Levels;
    /// Windowed only; see AutoplayFingerOptions.
    LocalPublisherView* OverlayView = nullptr;
};

/// The developer aids of one run of the program: the autoplay finger and the level report, and when
/// the run is over. The host steps the game and asks after every frame.
class AutoplaySession final
{
public:
    /// Real seconds without any change of the game flow after which an autoplayed run counts as stuck.
    static constexpr double StallSeconds = 600.0;

    /// Report lines go to `out`, which must outlive the session.
    AutoplaySession(Platform::Runtime& runtime, Platform::Input& input, const AutoplaySessionSettings& settings, std::ostream& out);
    ~AutoplaySession();
    AutoplaySession(const AutoplaySession&) = delete;
    AutoplaySession& operator=(const AutoplaySession&) = delete;

    /// True once the asked number of levels is reported, or an autoplayed run is stuck.
    bool IsDone();
    /// 0, or 1 for a stuck run.
    int ExitCode() const { return m_stalled ? 1 : 0; }

private:
    Platform::Runtime& m_runtime;
    AutoplaySessionSettings m_settings;
    std::unique_ptr<LevelRunReport> m_report;  // only with a level count
    std::unique_ptr<AutoplayFinger> m_finger;  // only with --autoplay
    bool m_stalled = false;
};

}  // namespace OrbBurst::Autoplay
