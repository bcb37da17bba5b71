#include "src/screens/components/LevelProgressTextView.h"

#include "src/core/levels/LevelManager.h"
#include "src/core/levels/LevelModel.h"
#include "src/core/services/ITextTranslator.h"
#include "src/core/states/GameState.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/ScoreSignals.h"

#include "platform/core/Math.h"
#include "platform/os/TextFormat.h"
#include "platform/ui/Text.h"

#include <cmath>

namespace UI::Components
{

void LevelProgressTextView::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).Inject(levelManager).Inject(localizationManager);
}

void LevelProgressTextView::Start()
{
    using Game::GameStates::GameState;
    listeners.Listen<Game::Signals::GameStateChangedSignal>(*signalHub, [this](GameState, GameState) { Refresh(); });
    // Scores arrive with every hit: the text is written again only when the percent has moved.
    listeners.Listen<Game::Signals::LevelScoreAddedSignal>(*signalHub, [this](std::int64_t) {
        if (CurrentPercent() != shownPercent)
            Refresh();
    });
    Refresh();
}

void LevelProgressTextView::OnDestroy() { listeners.Release(); }

std::optional<std::int32_t> LevelProgressTextView::CurrentPercent() const
{
    const Game::Levels::LevelModel* model = levelManager->GetLevelModel();
    if (model == nullptr)
        return std::nullopt;
    // Single precision, as the percent has always been computed; a zero total floors to 0, not to a NaN.
    float percent = 0.0f;
    if (model->IsBossLevel())
    {
        if (model->InitialBossHealth != 0)
            percent = static_cast<float>(model->InitialBossHealth - model->CurrentBossHealth) * 100.0f /
                      static_cast<float>(model->InitialBossHealth);
    }
    else if (model->TargetTotalBallSize != 0)
    {
        percent = static_cast<float>(model->BlastedBallCount) * 100.0f / static_cast<float>(model->TargetTotalBallSize);
    }
    return Platform::Mathf::TruncToInt32(std::floor(percent));
}

void LevelProgressTextView::Refresh()
{
    const std::optional<std::int32_t> percent = CurrentPercent();
    Platform::UI::Text* text = Text.Get();
    if (!percent || text == nullptr)
        return;
    // Translated each time: the player may have switched language since the last refresh.
    text->SetText(Platform::TextFormat::Format(localizationManager->Translate(TextKey), {*percent}));
    shownPercent = percent;
}

}  // namespace UI::Components
