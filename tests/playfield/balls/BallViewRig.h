#pragma once

// The services a ball view reads (the theme on show and the level manager with a level model), wired
// through the container as the game scene wires them, plus a tween manager and a scene to build in.

#include "tests/support/QuietGameStates.h"
#include "src/playfield/balls/BallModel.h"

#include "src/core/config/ICurrentTheme.h"
#include "src/core/config/ThemeInfo.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/ContainerRegistry.h"

#include "tests/core/services/ServicesRig.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteShape.h"
#include "platform/render/WorldText.h"
#include "platform/tween/TweenManager.h"

#include <memory>
#include <string>

namespace Game::Ball::Testing
{

class FixedTheme final : public Platform::Object, public ICurrentTheme
{
public:
    ThemeInfo* Theme() const override { return Current; }
    ThemeInfo* Current = nullptr;
};

/// Five colours far apart in every channel, so a blend shows which two steps it mixes.
inline ThemeInfo StepTheme()
{
    ThemeInfo theme;
    theme.BallColorStep1 = {1.0f, 0.0f, 0.0f, 1.0f};
    theme.BallColorStep2 = {0.0f, 1.0f, 0.0f, 1.0f};
    theme.BallColorStep3 = {0.0f, 0.0f, 1.0f, 1.0f};
    theme.BallColorStep4 = {1.0f, 1.0f, 0.0f, 0.5f};
    theme.BallColorStep5 = {0.0f, 1.0f, 1.0f, 0.0f};
    return theme;
}

inline Platform::SpriteShape::Ref PictureOfWidth(float width, std::string name = "Picture")
{
    Platform::SpriteShape shape;
    shape.Name = std::move(name);
    shape.Width = width;
    shape.Height = width;
    return std::make_shared<const Platform::SpriteShape>(std::move(shape));
}

class BallViewRig
{
public:
    static constexpr std::int32_t RedColorAfter = 100;

    BallViewRig()
    {
        theme.Current = &themeInfo;
        services.AddOptional(theme);
        services.Start();
        services.container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(stateFactory));
        services.container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(states));
        Platform::Scene& persistent = services.runtime.Scenes().GetPersistentScene();
        levels = &persistent.CreateObject("LevelManager").AddComponent<Levels::LevelManager>();
        services.container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(*levels));
        services.container.Inject(levels);
        levels->Init();
        levels->InitNewLevel();
        levels->GetLevelModel()->RedColorAfter = RedColorAfter;
        services.runtime.Scenes().RegisterScene("Field", [](Platform::Scene&) {});
        scene = &services.runtime.Scenes().LoadScene("Field");
    }

    Platform::Runtime& Runtime() { return services.runtime; }
    Kestrane::InjectionFramework::DiContainer& Container() { return services.container; }

    /// Frames of 1/60 s at the current time scale.
    void RunFrames(int frames) { services.runtime.RunFrames(frames); }

    static BallModel Model(BallType type, std::int32_t level, std::int64_t value)
    {
        return BallModel(type, BallState::Normal, level, value);
    }

    ThemeInfo themeInfo = StepTheme();
    FixedTheme theme;
    Game::Testing::ServicesRig services;
    Platform::TweenManager tweens{services.runtime};
    OrbBurst::Testing::QuietStateFactory stateFactory;
    GameStates::GameStateManager states;  // bound for the level manager; never started
    Levels::LevelManager* levels = nullptr;
    Platform::Scene* scene = nullptr;
};

}  // namespace Game::Ball::Testing
