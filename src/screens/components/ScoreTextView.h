#pragma once

#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/Tween.h"

#include <cstdint>

namespace Platform::UI
{
class Text;
}

namespace Game
{
class ICurrentTheme;
class ThemeInfo;
}  // namespace Game

namespace Game::Scores
{
class ScoreManager;
}

namespace UI::Components
{

/// The run's score as a label: the play score (one decimal above a thousand) on every state change, the
/// running total (two decimals) with a short pulse as points are added. Its colour follows the theme.
class ScoreTextView final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    enum class ScoreType
    {
        Game = 0,
        LevelComplete = 1,
        GameOver = 2,
    };

    static constexpr float PulseScale = 0.2f;     // added on all axes
    static constexpr float PulseSeconds = 0.05f;  // real time, each way

    // Set on the template.
    Platform::WeakRef<Platform::UI::Text> Text;
    ScoreType scoreType = ScoreType::Game;

    void SetTextColor(const Game::ThemeInfo& theme);
    bool IsPulsing() const { return shakeTween.IsActive(); }

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyCurrentTheme();
    void ShowPlayScore();
    void OnLevelScoreAdded(std::int64_t total);
    void DropPulse();

    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Game::Scores::ScoreManager* scoreManager = nullptr;
    // Optional: the theme service belongs to the meta features above the screens; without it the text
    // keeps the colour of its template.
    Game::ICurrentTheme* themeManager = nullptr;
    Platform::Tween shakeTween;
    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace UI::Components
