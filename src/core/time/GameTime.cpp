/*
 * Keeps two running clocks by adding frame times to a common anchor. SyncTime sets both clocks and
 * the anchor to the same moment; Awake, the server time signal and Update call it. The
 * elapsed-time helpers read the unscaled clock, so they do not follow the game's time scale.
 */
#include "src/core/time/GameTime.h"

#include "src/core/time/TimeManager.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/Signals.h"
#include "src/frameworks/signals/SignalHubSelfDestroy.h"
#include "src/frameworks/signals/catalogue/AppSignals.h"

#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/core/WallClock.h"
#include "platform/os/Culture.h"

namespace Game::Utils
{
namespace
{

// Dividing by a double keeps the fraction: 1500 ms gives 1.5 s.
double UnixSeconds(Platform::DateTime time) { return static_cast<double>(time.UnixMilliseconds()) / 1000.0; }

}  // namespace

// Replaces the header's default of 0, with which nearly every frame would sync again.
GameTime::GameTime() : syncTimeThreshold(300.0f) {}

void GameTime::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(timeManager).Inject(signalHub);
}

void GameTime::Init()
{
    // Registered under this object as the key, by which OnDestroy removes it; the closure holds a
    // raw pointer to the component.
    if (signalHub != nullptr)
        signalHub->Get<Signals::OnGetTimeFromServerSignal>().AddListener(this, [this] { SyncTime(); });
}

void GameTime::Awake() { SyncTime(); }

void GameTime::Update()
{
    const Platform::Clock& clock = Platform::Runtime::Current().GetClock();
    timeStamp += clock.DeltaTime();
    unscaledTimeStamp += clock.UnscaledDeltaTime();
    // Both clocks are checked because they drift apart. After 100 s at time scale 0 and 201 s at
    // normal speed, the unscaled clock has run 301 s and triggers the sync, and the scaled one
    // jumps about 100 s forward to meet it.
    if (timeStamp - lastSyncTime > syncTimeThreshold || unscaledTimeStamp - lastSyncTime > syncTimeThreshold)
        SyncTime();
}

void GameTime::OnDestroy()
{
    // Through the process-wide registry: the hub may already be gone when the project's objects go.
    Kestrane::SignalHub::Signals::SelfDestroyingSignalHub().RemoveAllListeners(this);
}

void GameTime::SyncTime()
{
    const Platform::DateTime now = timeManager != nullptr
                                       ? timeManager->DateTime()
                                       : Platform::Runtime::Current().GetService<Platform::WallClock>().UtcNow();
    const double seconds = UnixSeconds(now);
    timeStamp = seconds;
    unscaledTimeStamp = seconds;
    lastSyncTime = seconds;
}

std::int32_t GameTime::SecondsSince(double ts) const { return Platform::Mathf::TruncToInt32(unscaledTimeStamp - ts); }

// Integer division drops the remainder: 119 s is 1 minute, and 7199 s is 1 hour in HoursSince.
std::int32_t GameTime::MinutesSince(double ts) const { return SecondsSince(ts) / 60; }

std::int32_t GameTime::HoursSince(double ts) const { return SecondsSince(ts) / 3600; }

bool GameTime::HasSecondsPassedSince(double ts, double seconds) const
{
    const double elapsed = unscaledTimeStamp - ts;
    // The limit itself counts as passed: with 60 s asked for, an elapsed time of exactly 60 is
    // true and 59.9 is false, while -10 is true at once.
    return elapsed < 0.0 || elapsed >= seconds;
}

double GameTime::GetMinutesFromNow(std::int32_t minutes) const { return unscaledTimeStamp + minutes * 60.0; }

double GameTime::GetHoursFromNow(std::int32_t hours) const { return unscaledTimeStamp + hours * 3600.0; }

std::string GameTime::GetDisplayTime(double timestamp, bool showSeconds)
{
    const std::int64_t n = Platform::Mathf::TruncToInt64(timestamp);
    // Each part subtracts the larger units it contains. For 90061 s, hours are 25 - 24 = 1,
    // minutes 1501 - 1500 = 1 and seconds 1, so the one whole day disappears and the text reads
    // 01:01:01.
    const std::int64_t hours = n / 3600 - (n / 86400) * 24;
    const std::int64_t minutes = n / 60 - (n / 3600) * 60;
    const std::int64_t seconds = n % 60;
    const Platform::Culture& culture = Platform::Culture::Current();
    std::string text = culture.FormatInteger(hours, "00") + ":" + culture.FormatInteger(minutes, "00");
    if (showSeconds)
        text += ":" + culture.FormatInteger(seconds, "00");
    return text;
}

}  // namespace Game::Utils
