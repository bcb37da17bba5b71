#pragma once

// A light headless runtime for the components that need no services: tweens, the interface system with a
// fixed-advance text measurer, and an overlay canvas over the 1080x1920 screen.

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FixedAdvanceTextMeasurer.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace UI::Components::Testing
{

struct WidgetFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::TweenManager tweens{runtime};
    Platform::UI::FixedAdvanceTextMeasurer measurer;
    Platform::UI::UiSystem ui{runtime, &measurer};
    Platform::Scene* scene = nullptr;
    Platform::SceneObject* canvas = nullptr;

    void SetUp() override
    {
        Platform::UI::LayoutRebuilder::ClearPending();
        runtime.Scenes().RegisterScene("Widgets", [](Platform::Scene&) {});
        scene = &runtime.Scenes().LoadScene("Widgets");
        canvas = &scene->CreateObject("Canvas");
        canvas->AddComponent<Platform::UI::Canvas>();
        Platform::UI::Canvas::ForceUpdateCanvases();
    }

    /// A rect under the canvas, made inactive so its components can be set up before they wake.
    Platform::SceneObject& MakeInactive(const std::string& name, Platform::Vector2 size = {100.0f, 100.0f},
                                        Platform::SceneObject* parent = nullptr)
    {
        Platform::SceneObject& object = (parent != nullptr ? *parent : *canvas).CreateChild(name);
        object.SetActive(false);
        Platform::UI::RectTransform::Ensure(object).SetSizeDelta(size);
        return object;
    }
    void Frames(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            runtime.RunFrame();
    }
    /// Whole frames of 1/60 s covering `seconds`.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    void SetTimeScale(float scale) { runtime.GetClock().SetTimeScale(scale); }
};

}  // namespace UI::Components::Testing
