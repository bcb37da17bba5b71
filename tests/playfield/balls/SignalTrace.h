/*
 * Records the signals sent through a hub as short text lines, so that a test can compare a whole
 * sequence at once. The constructor subscribes to the hub, the listeners append to Lines while
 * signals are dispatched, and the destructor unsubscribes. The full data of the latest bullet hit
 * is kept beside the text.
 */
#pragma once

#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/BallSignals.h"
#include "src/frameworks/signals/catalogue/CameraSignals.h"
#include "src/frameworks/signals/catalogue/MissileSignals.h"
#include "src/frameworks/signals/catalogue/ScoreSignals.h"
#include "src/frameworks/signals/catalogue/WeaponSignals.h"

#include "src/playfield/balls/contacts/BulletHitInfo.h"

#include "platform/core/SceneObject.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace Game::Ball::Testing
{

/// "0.25" for 0.25: two decimals, no locale.
inline std::string Decimal(float value)
{
    // Rounding to whole hundredths first leaves only integer work: 0.25 becomes 25, written as "0"
    // and ".25".
    const long hundredths = std::lround(value * 100.0f);
    std::string text = std::to_string(hundredths / 100);
    if (hundredths % 100 != 0)
    {
        // A single digit needs a leading zero: 0.05 leaves a rest of 5 and must read "0.05", not
        // "0.5".
        const long rest = std::labs(hundredths % 100);
        text += "." + std::string(rest < 10 ? "0" : "") + std::to_string(rest);
        // Drops trailing zeros, so 0.50 reads "0.5". The rest is not zero here, so the loop meets
        // another digit before the point.
        while (text.back() == '0')
            text.pop_back();
    }
    return text;
}

/// The signals the balls send, in dispatch order, as short lines ("Score=6", "Shake(0.25,2)").
class SignalTrace
{
public:
    // The trace's own address is the listener key, shared by all subscriptions, which lets one
    // call remove them together. The hub is held by reference and must outlive the trace.
    explicit SignalTrace(Kestrane::SignalHub::SignalHub& hub) : m_hub(hub)
    {
        hub.Get<Signals::LevelScoreAddedSignal>().AddListener(this, [this](std::int64_t total) {
            Lines.push_back("Score=" + std::to_string(total));
        });
        hub.Get<Signals::SplitBallSignal>().AddListener(this, [this](Platform::Vector3, BallModel*) { Lines.push_back("Split"); });
        hub.Get<Signals::DestroyBallSignal>().AddListener(this, [this](Platform::SceneObject* ball) {
            Lines.push_back("Destroy:" + ball->GetName());
        });
        hub.Get<Signals::ShakeCameraSignal>().AddListener(this, [this](float duration, float power) {
            Lines.push_back("Shake(" + Decimal(duration) + "," + Decimal(power) + ")");
        });
        hub.Get<Signals::BulletHitSignal>().AddListener(this, [this](const Bullets::BulletHitInfo& info) {
            Lines.push_back("BulletHit");
            // Overwritten on each hit, so after several hits only the last one can be inspected.
            LastBulletHit = info;
        });
        hub.Get<Signals::MissileHitSignal>().AddListener(this, [this](Missile*, BallModel*) { Lines.push_back("MissileHit"); });
        hub.Get<Signals::BallBlockHitSignal>().AddListener(this, [this](Platform::Vector3 point, BallModel*) {
            Lines.push_back("Block(" + Decimal(point.x) + "," + Decimal(point.y) + ")");
        });
        hub.Get<Signals::BallGroundHitSignal>().AddListener(this, [this](Platform::Vector3 point, BallModel*) {
            Lines.push_back("Ground(" + Decimal(point.x) + "," + Decimal(point.y) + ")");
        });
    }
    ~SignalTrace() { m_hub.RemoveAllListeners(this); }
    // The listeners capture this, so a copy would have no subscriptions of its own while the hub
    // went on writing to the original.
    SignalTrace(const SignalTrace&) = delete;
    SignalTrace& operator=(const SignalTrace&) = delete;

    std::vector<std::string> Lines;
    Bullets::BulletHitInfo LastBulletHit;

private:
    Kestrane::SignalHub::SignalHub& m_hub;
};

}  // namespace Game::Ball::Testing
