#pragma once

// The theme environment as the theme manager creates it: the camera services of the camera rig, also
// registered in the project container (the environment injects itself from there), the environment's
// templates in the store, the shipped theme assets, and an off-screen target to look at the result.

#include "tests/core/camera/CameraRig.h"

#include "src/core/camera/EnvironmentTemplates.h"
#include "src/core/config/ThemeInfo.h"
#include "src/frameworks/injection/ProjectContext.h"
#include "src/frameworks/signals/catalogue/ThemeSignals.h"

#include "platform/core/Resources.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenDevice.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SortingLayers.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace Game::Testing
{

class EnvironmentRig
{
public:
    EnvironmentRig()
    {
        Platform::SortingLayers::Reset();
        Kestrane::InjectionFramework::ProjectContext::ResetForTests();
        rig.runtime.GetResources().SetContentRoot(ORBBURST_CONTENT_DIR);
        rig.runtime.SetService(&fonts);
        Environment::EnvironmentTemplates::Register(rig.runtime.GetResources());
    }
    ~EnvironmentRig() { Kestrane::InjectionFramework::ProjectContext::ResetForTests(); }

    /// Wires the camera services; call after any SetScreen, as the game's screen is known before start-up.
    void Start()
    {
        rig.Start();
        auto& project = Kestrane::InjectionFramework::ProjectContext::Instance().GetDiContainer();
        for (Platform::Object* object : std::vector<Platform::Object*>{&rig.hub, rig.camera, &rig.position})
            project.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(*object));
    }

    /// Created at the origin, as the theme manager does, and painted with `theme` when one is given.
    Platform::SceneObject& CreateEnvironment(const ThemeInfo* theme = nullptr)
    {
        const Platform::Template* source =
            rig.runtime.GetResources().LoadTemplate(Environment::EnvironmentTemplates::ThemeEnvironmentPath);
        EXPECT_NE(source, nullptr);
        Platform::SceneObject& created = rig.runtime.Instantiate(*source, nullptr, {}, Platform::Quaternion::Identity());
        if (theme != nullptr)
            ApplyTheme(*theme);
        return created;
    }
    void ApplyTheme(const ThemeInfo& theme)
    {
        rig.hub.Get<Signals::ChangeThemeSignal>().Dispatch(const_cast<ThemeInfo*>(&theme));
    }

    /// A shipped theme asset ("ThemeVillage").
    ThemeInfo LoadTheme(const std::string& fileName)
    {
        ThemeInfo info;
        const std::optional<std::string> text = rig.runtime.GetResources().LoadText("Themes/" + fileName);
        EXPECT_TRUE(text.has_value()) << fileName;
        std::string error;
        EXPECT_TRUE(text.has_value() && ThemeInfo::FromText(*text, info, error)) << fileName << ": " << error;
        return info;
    }

    /// Draws the scene as the player sees it into a screen-sized target.
    Platform::RenderTexture& Render()
    {
        if (device == nullptr)
            device = std::make_unique<Platform::OffscreenDevice>(fonts, rig.runtime.GetDevice().ScreenWidth(),
                                                                 rig.runtime.GetDevice().ScreenHeight());
        frames.Render(*device);
        return device->Target();
    }
    /// The drawn pixel at a world point, through the camera as it stands.
    Platform::Color32 PixelAtWorld(Platform::Vector2 world)
    {
        const Platform::Vector3 screen = rig.camera->WorldToScreenPoint({world.x, world.y, 0.0f});
        const int height = device->Target().Height();
        return device->Target().PixelAt(Platform::Mathf::TruncToInt32(screen.x),
                                        height - 1 - Platform::Mathf::TruncToInt32(screen.y));
    }

    Platform::FontLibrary fonts;  // before the rig: the runtime keeps it as a service until it goes
    CameraRig rig;
    Platform::FrameRenderer frames;
    Platform::SceneRenderer sceneRenderer{frames};
    std::unique_ptr<Platform::OffscreenDevice> device;
};

}  // namespace Game::Testing
