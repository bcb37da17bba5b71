#pragma once

#include <cstdint>
#include <functional>

namespace Platform
{

/// Frame time of the running game. Scaled time stops at a time scale of 0; real time never does.
/// Headless both are virtual: a frame is a fixed step and a run is the same every time.
class Clock final
{
public:
    static constexpr double FixedStep = 1.0 / 60.0;

    /// Virtual clocks read real time from the frame; a live source reads it at the moment of the call.
    explicit Clock(std::function<double()> liveRealTime = {});

    /// Called by the main loop at the start of every frame with the real seconds since the last one.
    void BeginFrame(double unscaledDeltaSeconds);

    float DeltaTime() const { return m_deltaTime; }
    float UnscaledDeltaTime() const { return m_unscaledDeltaTime; }
    /// Already multiplied by the time scale; headless it is exactly the scaled step.
    float SmoothDeltaTime() const { return m_smoothDeltaTime; }
    float TimeScale() const { return m_timeScale; }
    /// Takes effect from the next frame's delta; negative and NaN scales are treated as 0.
    void SetTimeScale(float scale);

    /// Scaled seconds since start, as of this frame.
    double Time() const { return m_time; }
    /// Real seconds since start, as of this frame.
    double UnscaledTime() const { return m_unscaledTime; }
    /// Real seconds since start, read now (headless: the virtual frame time plus any manual advance).
    double RealtimeSinceStartup() const;
    std::uint64_t FrameCount() const { return m_frameCount; }
    bool IsVirtual() const { return !m_liveRealTime; }

    int TargetFrameRate() const { return m_targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { m_targetFrameRate = framesPerSecond; }

    /// Tests only: moves real time on without a frame (scaled time stays).
    void AdvanceRealTime(double seconds) { m_extraRealTime += seconds; }

private:
    std::function<double()> m_liveRealTime;
    float m_deltaTime = 0.0f;
    float m_unscaledDeltaTime = 0.0f;
    float m_smoothDeltaTime = 0.0f;
    float m_timeScale = 1.0f;
    double m_time = 0.0;
    double m_unscaledTime = 0.0;
    double m_extraRealTime = 0.0;
    std::uint64_t m_frameCount = 0;
    int m_targetFrameRate = -1;
};

}  // namespace Platform
