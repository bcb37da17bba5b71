/*
 * Keeps a level bar in step with the game. Start hooks ball, score and state signals to Refresh,
 * which decides whether the bar is visible, sets the slider and hands two level numbers to
 * ShowLevels. Injection has to come before Start or Refresh, because the hub and level manager are
 * used unchecked. In completed mode Start hooks nothing, so the bar changes only when other code
 * calls Refresh.
 */
#include "src/screens/components/LevelProgressView.h"

#include "src/core/config/LevelsPresetsConfig.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/levels/ICrossPromoMatch.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/levels/LevelModel.h"
#include "src/core/states/GameState.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/BallSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/ScoreSignals.h"

#include "platform/core/SceneObject.h"
#include "platform/os/Culture.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace UI::Components
{
namespace
{
// A zero total (a level model not yet filled in) reads as no progress rather than a division by zero.
float Share(float part, float whole) { return whole != 0.0f ? part / whole : 0.0f; }
}  // namespace

void LevelProgressView::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).Inject(levelManager).Inject(remoteConfigsManager).InjectOptional(crossPromoMatch);
}

void LevelProgressView::Start()
{
    if (ShowAsCompleted)
        return;
    using Game::GameStates::GameState;
    listeners.Listen<Game::Signals::BallDestroyedSignal>(*signalHub, [this](Platform::Vector3, Game::Ball::BallModel*) { Refresh(); });
    listeners.Listen<Game::Signals::LevelScoreAddedSignal>(*signalHub, [this](std::int64_t) { Refresh(); });
    listeners.Listen<Game::Signals::GameStateChangedSignal>(*signalHub, [this](GameState, GameState next) {
        if (next == GameState::Playing)
            Refresh();
    });
    Refresh();
}

void LevelProgressView::OnDestroy() { listeners.Release(); }

void LevelProgressView::Refresh()
{
    Platform::SceneObject& object = GetSceneObject();
    if (crossPromoMatch != nullptr && crossPromoMatch->IsActive())
    {
        // Hiding the object does not release the listeners, so a later signal still reaches
        // Refresh, which shows the bar again once the match is over.
        object.SetActive(false);
        return;
    }
    if (!object.IsActiveSelf())
        object.SetActive(true);

    if (ShowAsCompleted)
    {
        // With a current number of 6 this shows 5, as its boss icon, and 6 beside a full bar.
        const std::int32_t level = levelManager->GetCurrentLevelNum();
        ShowLevels(level - 1, level);
        if (Platform::UI::Slider* slider = Slider.Get())
            slider->SetValue(1.0f);
        return;
    }
    const Game::Levels::LevelModel* model = levelManager->GetLevelModel();
    if (model == nullptr)
        return;
    if (Platform::UI::Slider* slider = Slider.Get())
        slider->SetValue(LiveProgress());
    ShowLevels(model->LevelNo, model->LevelNo + 1);
}

float LevelProgressView::LiveProgress() const
{
    // The model is dereferenced unchecked, so a caller must first rule out a missing level, as
    // Refresh does.
    const Game::Levels::LevelModel& model = *levelManager->GetLevelModel();
    // Boss health counts down, so the share left is inverted: 50 of 200 left gives 1 - 0.25 =
    // 0.75.
    if (model.IsBossLevel())
        return 1.0f - Share(static_cast<float>(model.CurrentBossHealth), static_cast<float>(model.InitialBossHealth));
    // The remote config picks the total that blasted balls are measured against; 30 of 120 gives
    // 0.25.
    const float total = remoteConfigsManager->LevelsPresetsConfig().IsFeatureEnabled
                            ? static_cast<float>(levelManager->LevelTotalSmallBallsCount())
                            : static_cast<float>(model.TargetTotalBallSize);
    return Share(static_cast<float>(model.BlastedBallCount), total);
}

void LevelProgressView::ShowLevels(std::int32_t current, std::int32_t next)
{
    // Each side shows either its number or its boss icon: for 4 and 5, text on the left and icon
    // on the right. The shown number starts empty, so the first call writes the text.
    const auto show = [](std::int32_t level, std::optional<std::int32_t>& shown, Platform::UI::Text* text,
                         Platform::SceneObject* bossIcon) {
        const bool isBoss = level % BossLevelEvery == 0;
        if (text != nullptr)
        {
            text->GetSceneObject().SetActive(!isBoss);
            if (shown != level)
                text->SetText(Platform::Culture::Current().FormatInteger(level));
        }
        if (bossIcon != nullptr)
            bossIcon->SetActive(isBoss);
        shown = level;
    };
    show(current, shownCurrent, CurrentLevelText.Get(), CurrentLevelBossIcon.Get());
    show(next, shownNext, NextLevelText.Get(), NextLevelBossIcon.Get());
}

}  // namespace UI::Components
