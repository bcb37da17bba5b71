/*
 * Writes the score into a text label and colours it by the theme. Start subscribes to three
 * signals: added points write the total they carry and pulse the label, a state change reads the
 * play score again from the score manager, and a theme change recolours. Start uses the hub and
 * the score manager unchecked, so injection must have run before it. The pulse and the
 * subscriptions hold callbacks that capture this component, and OnDestroy ends both.
 */
#include "src/screens/components/ScoreTextView.h"

#include "src/core/config/Constants.h"
#include "src/core/config/ICurrentTheme.h"
#include "src/core/config/ThemeInfo.h"
#include "src/core/services/ScoreManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/ScoreSignals.h"
#include "src/frameworks/signals/catalogue/ThemeSignals.h"
#include "src/frameworks/util/Extensions.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Text.h"

namespace UI::Components
{

using Game::Config::Constants::Colors::Grey;
using Game::Config::Constants::Colors::White;

void ScoreTextView::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).Inject(scoreManager).InjectOptional(themeManager);
}

void ScoreTextView::SetTextColor(const Game::ThemeInfo& theme)
{
    Platform::UI::Text* text = Text.Get();
    if (text == nullptr)
        return;
    switch (scoreType)
    {
        case ScoreType::Game:
            text->SetColor(theme.IsScoreWhiteText ? White : Grey);
            break;
        case ScoreType::LevelComplete:
            text->SetColor(theme.IsSwipeToStartWhiteText ? White : Grey);
            break;
        // The game-over label is white under every theme.
        case ScoreType::GameOver:
            text->SetColor(White);
            break;
    }
}

void ScoreTextView::ApplyCurrentTheme()
{
    if (themeManager == nullptr)
        return;
    if (const Game::ThemeInfo* theme = themeManager->Theme())
        SetTextColor(*theme);
}

// Also runs when the screen's objects are first made, before injection: then there is no theme yet.
void ScoreTextView::OnEnable() { ApplyCurrentTheme(); }

void ScoreTextView::Start()
{
    // OnEnable may have run before there was a theme to read, so the colour is applied again here.
    ApplyCurrentTheme();
    listeners.Listen<Game::Signals::LevelScoreAddedSignal>(*signalHub, [this](std::int64_t total) { OnLevelScoreAdded(total); });
    listeners.Listen<Game::Signals::GameStateChangedSignal>(
        *signalHub, [this](Game::GameStates::GameState, Game::GameStates::GameState) { ShowPlayScore(); });
    // A signal without a theme leaves the present colour in place.
    listeners.Listen<Game::Signals::ChangeThemeSignal>(*signalHub, [this](Game::ThemeInfo* theme) {
        if (theme != nullptr)
            SetTextColor(*theme);
    });
    DropPulse();
    // Fills the label at once, so the template's text does not stay until the first signal.
    ShowPlayScore();
}

void ScoreTextView::OnDestroy()
{
    DropPulse();
    listeners.Release();
}

void ScoreTextView::ShowPlayScore()
{
    if (Platform::UI::Text* text = Text.Get())
        text->SetText(Game::Utils::Extensions::ToSimpleK(scoreManager->GetPlayScore()));
}

void ScoreTextView::OnLevelScoreAdded(std::int64_t total)
{
    Platform::UI::Text* text = Text.Get();
    if (text == nullptr)
        return;
    text->SetText(Game::Utils::Extensions::ToLongK(total));
    // The number is already up to date; only the pulse is skipped. A second relative tween would
    // start from the half-grown scale and return to that, leaving the label too large after quick
    // hits.
    if (shakeTween.IsActive())
        return;
    // Two yoyo loops of a relative 0.2 take a scale of 1 to 1.2 and back in 0.1 seconds. Real time
    // keeps the pulse going while game time is slowed or stopped.
    shakeTween = Platform::TransformTweens::Scale(text->GetTransform(), {PulseScale, PulseScale, PulseScale}, PulseSeconds)
                     .SetRelative()
                     .SetLoops(2, Platform::LoopType::Yoyo)
                     .SetTimeMode(Platform::TimeMode::Real)
                     .OnComplete([this] { shakeTween = {}; });
}

void ScoreTextView::DropPulse()
{
    // Kill needs the handle, so the handle is cleared only afterwards.
    shakeTween.Kill();
    shakeTween = {};
}

}  // namespace UI::Components
