#pragma once

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"

#include <cstdint>
#include <string>

namespace Kestrane::SignalHub
{
class SignalHub;
}

namespace Game::Utils
{

class TimeManager;

/// Two cheap clocks in Unix seconds: `Timestamp` runs with game time (play rules), `UnscaledTimestamp`
/// with real time (elapsed-time rules). Both are re-anchored to the trusted time when the component is
/// created, when network time arrives and whenever either has run 300 s past the last anchoring.
class GameTime final : public Platform::Component,
                       public Kestrane::InjectionFramework::IInitializable,
                       public Kestrane::InjectionFramework::IInjectable
{
public:
    GameTime();

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Init() override;

    double Timestamp() const { return timeStamp; }
    double UnscaledTimestamp() const { return unscaledTimeStamp; }

    /// Both clocks to the trusted time (the device clock while there is no TimeManager yet).
    void SyncTime();

    /// Whole real seconds since `ts`, cut toward zero.
    std::int32_t SecondsSince(double ts) const;
    std::int32_t MinutesSince(double ts) const;
    std::int32_t HoursSince(double ts) const;
    /// For rules of the kind "at least this long since": a `ts` ahead of now counts as long past, since
    /// network time can move the clock back and such a rule must not wait for the clock to catch up.
    bool HasSecondsPassedSince(double ts, double seconds) const;
    double GetMinutesFromNow(std::int32_t minutes) const;
    double GetHoursFromNow(std::int32_t hours) const;
    /// A duration in seconds as "hh:mm:ss" (or "hh:mm"), hours within a day: whole days are dropped.
    static std::string GetDisplayTime(double timestamp, bool showSeconds);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    TimeManager* timeManager = nullptr;                   // injected; project-wide, outlives this
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;  // injected; project-wide, outlives this
    double timeStamp = 0.0;
    double unscaledTimeStamp = 0.0;
    double lastSyncTime = 0.0;
    float syncTimeThreshold = 0.0f;  // seconds
};

}  // namespace Game::Utils
