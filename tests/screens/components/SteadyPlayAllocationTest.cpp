// The components that work every frame of play, or on every hit, allocate nothing once warm.

#include "src/screens/components/LevelProgressTextView.h"
#include "src/screens/components/LevelProgressView.h"
#include "src/screens/components/RotatorComponent.h"
#include "src/screens/components/SwipeToStartHandComponent.h"

#include "src/core/data/LevelData.h"
#include "src/core/levels/LevelModel.h"
#include "src/frameworks/signals/catalogue/BallSignals.h"
#include "src/frameworks/signals/catalogue/ScoreSignals.h"

#include "tests/screens/components/ScreensRig.h"
#include "tests/support/AllocationCounter.h"

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace UI::Components
{
namespace
{

// Wires a HUD by hand, warms it up, then counts allocations over nine bursts. The checks on text
// and slider at the end matter as much as the count: views that heard no signal would allocate
// nothing either, and the test would prove little.
TEST(ScreensSteadyPlay, ProgressViewsSpinnersAndTheHintHandAllocateNothingPerFrame)
{
    Testing::ScreensRig rig;
    rig.Start();
    rig.translator.Texts["LEVEL_COMPLETED"] = "{0}% COMPLETED";
    rig.core.playerData.Get<Game::Data::LevelData>().Level = 3;
    rig.levels->InitNewLevel();
    Game::Levels::LevelModel& model = *rig.levels->GetLevelModel();
    model.TargetTotalBallSize = 1000;

    Platform::SceneObject& canvas = rig.MakeCanvas();
    Platform::SceneObject& hud = rig.MakeInactive(canvas, "Hud");
    LevelProgressView& progress = hud.AddComponent<LevelProgressView>();
    progress.Slider = &hud.CreateChild("Slider").AddComponent<Platform::UI::Slider>();
    progress.CurrentLevelText = &hud.CreateChild("Current").AddComponent<Platform::UI::Text>();
    progress.NextLevelText = &hud.CreateChild("Next").AddComponent<Platform::UI::Text>();
    Platform::SceneObject& percentObject = hud.CreateChild("Percent");
    LevelProgressTextView& percent = percentObject.AddComponent<LevelProgressTextView>();
    percent.Text = &percentObject.AddComponent<Platform::UI::Text>();
    hud.CreateChild("Spinner").AddComponent<RotatorComponent>().angularSpeed = 120.0f;
    Platform::UI::RectTransform::Ensure(hud.CreateChild("Hand")).GetSceneObject().AddComponent<SwipeToStartHandComponent>();
    Platform::SceneObject& cannon = rig.scene->CreateObject("Cannon");
    rig.cannon.Cannon = &cannon.GetTransform();
    // The views' references and the cannon's transform are filled in while the HUD is still
    // inactive, so they are in place when the components wake here.
    rig.InjectAndActivate(hud);
    // Whatever the components allocate once, on waking or in their first frames, falls into this
    // warm-up and stays out of the count.
    rig.Frames(5);

    Kestrane::SignalHub::SignalHub& hub = rig.core.hub;
    // One percent is ten balls: nine bursts in a row leave the text as it is.
    const std::size_t allocations = OrbBurst::Testing::AllocationCounter::Count([&] {
        for (int burst = 1; burst <= 9; ++burst)
        {
            model.BlastedBallCount = burst;
            hub.Get<Game::Signals::LevelScoreAddedSignal>().Dispatch(burst * 10);
            hub.Get<Game::Signals::BallDestroyedSignal>().Dispatch({}, nullptr);
            // The cannon moves by 0.01 on every burst, so code that follows its transform meets a
            // new position in each counted frame.
            cannon.GetTransform().SetPosition({0.01f * static_cast<float>(burst), 0.0f, 0.0f});
            rig.Frames();
        }
    });
    EXPECT_EQ(allocations, 0u);
    EXPECT_EQ(percent.Text->GetText(), "0% COMPLETED");
    // 9 of 1000 balls are 0.9 %, which the text cuts down to 0 while the slider keeps the exact
    // share of 0.009.
    EXPECT_FLOAT_EQ(progress.Slider->GetValue(), 0.009f);
}

}  // namespace
}  // namespace UI::Components
