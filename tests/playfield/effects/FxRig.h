#pragma once

// The effects manager wired as the game installer wires it, over the core services' rig: the level
// manager, a state machine whose states do nothing, the real effect templates and a theme read from the
// shipped theme assets, a portrait main camera, a tween manager, and a fake for the ability count.

#include "tests/core/services/ServicesRig.h"
#include "tests/support/QuietGameStates.h"

#include "src/playfield/effects/FxManager.h"
#include "src/playfield/effects/FxTemplates.h"
#include "src/playfield/effects/IAbilityUseCount.h"

#include "src/core/config/ICurrentTheme.h"
#include "src/core/config/ThemeInfo.h"
#include "src/core/data/LevelData.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/pooling/FxObjectPool.h"
#include "src/frameworks/pooling/SceneObjectPool.h"

#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Game::Fx::Testing
{

class FakeTheme final : public Platform::Object, public ICurrentTheme
{
public:
    ThemeInfo* Theme() const override { return Current; }
    ThemeInfo Info;
    ThemeInfo* Current = &Info;
};

class FakeAbilities final : public Platform::Object, public Items::Ability::IAbilityUseCount
{
public:
    std::int32_t GetTotalUsedCount() const override { return Count; }
    std::int32_t Count = 0;
};

class FxRig
{
public:
    static constexpr Platform::Vector3 CameraAt{0.0f, 6.5f, -10.0f};
    static constexpr float CameraSize = 8.0f;  // half the view's height: 9 units across on a 9:16 screen

    FxRig()
    {
        Platform::Random::SetSeed(5);
        Platform::SortingLayers::Reset();
        Utils::FxObjectPool::ResetForTests();
        runtime().GetResources().SetContentRoot(ORBBURST_CONTENT_DIR);
        runtime().GetDevice().SetScreen(1080, 1920);
        FxTemplates::Register(runtime().GetResources());
        theme.Info = LoadTheme("ThemeMountain");

        runtime().Scenes().RegisterScene("Play", [](Platform::Scene&) {});
        Platform::Scene& play = runtime().Scenes().LoadScene("Play");
        Platform::SceneObject& cameraObject = play.CreateObject("Main Camera");
        cameraObject.SetTag(std::string(Platform::Camera::MainCameraTag));
        cameraObject.GetTransform().SetPosition(CameraAt);
        camera = &cameraObject.AddComponent<Platform::Camera>();
        camera->SetOrthographicSize(CameraSize);
        levels = &play.CreateObject("LevelManager").AddComponent<Levels::LevelManager>();
        managerObject = &play.CreateObject("FxManager");
        manager = &managerObject->AddComponent<FxManager>();
        services.Start();
    }

    ~FxRig()
    {
        // The manager disposes its pools as it goes; the registries must still hold them then.
        if (Platform::SceneObject* alive = managerObject.Get())
            runtime().DestroyImmediate(*alive);
        Utils::FxObjectPool::ResetForTests();
        Kestrane::ObjectPooling::SceneObjectPool::ResetForTests();
    }

    /// Binds, injects and starts the level manager and the effects; set the theme and the fakes first.
    void Start(bool withAbilities = true)
    {
        using Kestrane::InjectionFramework::ContainerRegistry;
        std::vector<Platform::Object*> bound{&stateFactory, &states, &theme, levels, manager};
        if (withAbilities)
            bound.push_back(&abilities);
        for (Platform::Object* object : bound)
            services.container.RegisterInstance(ContainerRegistry(*object));
        services.container.Inject(&states);
        for (int state = 1; state <= 7; ++state)
            states.ReplaceStateForTests(static_cast<GameStates::GameState>(state),
                                        std::make_unique<OrbBurst::Testing::QuietState>());
        services.container.Inject(levels);
        services.container.Inject(manager);
        levels->Init();
        manager->Init();
    }

    ThemeInfo LoadTheme(const std::string& fileName)
    {
        ThemeInfo info;
        const std::optional<std::string> text = runtime().GetResources().LoadText("Themes/" + fileName);
        std::string error;
        EXPECT_TRUE(text.has_value() && ThemeInfo::FromText(*text, info, error)) << fileName << ": " << error;
        return info;
    }

    Platform::Runtime& runtime() { return services.runtime; }
    Kestrane::SignalHub::SignalHub& hub() { return services.hub; }
    void SetLevel(std::int32_t level) { services.playerData.Get<Data::LevelData>().Level = level; }
    void RunSeconds(double seconds) { runtime().RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }

    /// Instances waiting in every pool, particle effects first, in table order; -1 for a missing pool.
    std::vector<int> PooledCounts() const
    {
        std::vector<int> counts;
        for (std::size_t i = 0; i < FxManager::FxPoolCount; ++i)
        {
            const Utils::FxObjectPool* pool = manager->GetFxPool(static_cast<FxPoolId>(i));
            counts.push_back(pool != nullptr ? static_cast<int>(pool->GetPooledCount()) : -1);
        }
        for (std::size_t i = 0; i < FxManager::ObjectPoolCount; ++i)
        {
            const auto* pool = manager->GetObjectPool(static_cast<ObjectPoolId>(i));
            counts.push_back(pool != nullptr ? static_cast<int>(pool->GetPooledCount()) : -1);
        }
        return counts;
    }

    Game::Testing::ServicesRig services;
    Platform::TweenManager tweens{services.runtime};
    OrbBurst::Testing::QuietStateFactory stateFactory;
    GameStates::GameStateManager states;
    FakeTheme theme;
    FakeAbilities abilities;
    Platform::Camera* camera = nullptr;
    Levels::LevelManager* levels = nullptr;
    Platform::WeakRef<Platform::SceneObject> managerObject;
    FxManager* manager = nullptr;
};

}  // namespace Game::Fx::Testing
