#pragma once

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/Sequence.h"

#include <cstdint>
#include <string_view>

namespace Platform::UI
{
class Text;
}

namespace Kestrane::AudioFramework
{
class AudioManager;
}
namespace Game::Stats
{
class StatManager;
}
namespace Game::Utils
{
class ITextTranslator;
}

namespace UI::Panels
{

/// The game-over screen's record line: the best score, or the record the run has just set, which then
/// pulses in the record colour until the next run's verdict.
class ScoreRecordView final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    /// From here on the best score is written short ("Best score: 100.00k").
    static constexpr std::int64_t ShortFormFrom = 100000;
    static constexpr float PulseScale = 1.05f;
    static constexpr float PulseSeconds = 0.75f;
    static constexpr Platform::Color RecordColor{0.894f, 0.275f, 0.298f, 1.0f};

    // Set on the template.
    Platform::WeakRef<Platform::UI::Text> _text;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    /// Subscribes to the verdicts of the score service; once, when the screen is created.
    void Init();
    void OnDestroy() override;

    bool IsAnimating() const { return _recordSequence.IsActive(); }

private:
    void ShowBest();
    void ShowRecord(std::string_view key);
    void StopRecordAnimation();
    void SetText(std::string text) const;

    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Game::Stats::StatManager* statManager = nullptr;
    Game::Utils::ITextTranslator* localizationManager = nullptr;
    Kestrane::AudioFramework::AudioManager* audioManager = nullptr;
    Platform::Sequence _recordSequence;
    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace UI::Panels
