#pragma once

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FixedAdvanceTextMeasurer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UiKitTesting
{

class Host final : public Platform::Component
{
};

/// A headless runtime with tweens and the interface system, an overlay canvas over the 1080x1920 screen
/// and a host component for routines. Frames are 1/60 s of virtual time; `frame` counts the frames run.
struct UiKitFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::TweenManager tweens{runtime};
    Platform::UI::FixedAdvanceTextMeasurer measurer;
    Platform::UI::UiSystem ui{runtime, &measurer};
    Platform::Scene* scene = nullptr;
    Platform::SceneObject* canvas = nullptr;
    Host* host = nullptr;
    std::vector<std::string> trace;
    int frame = 0;

    void SetUp() override
    {
        runtime.Scenes().RegisterScene("UiKit", [](Platform::Scene&) {});
        scene = &runtime.Scenes().LoadScene("UiKit");
        canvas = &scene->CreateObject("Canvas");
        canvas->AddComponent<Platform::UI::Canvas>();
        Platform::UI::Canvas::ForceUpdateCanvases();
        host = &scene->CreateObject("Host").AddComponent<Host>();
    }

    Platform::SceneObject& MakeElement(const std::string& name, Platform::Vector2 anchoredPosition = {},
                                       Platform::Vector2 size = {100.0f, 100.0f})
    {
        Platform::UI::RectTransform& rect = Platform::UI::RectTransform::Ensure(canvas->CreateChild(name));
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(anchoredPosition);
        return rect.GetSceneObject();
    }

    void Frames(int count = 1)
    {
        for (int i = 0; i < count; ++i)
        {
            runtime.RunFrame();
            ++frame;
        }
    }
    /// Frames until `condition` holds; false when it did not within `maxFrames`.
    bool FramesUntil(const std::function<bool()>& condition, int maxFrames = 600)
    {
        for (int i = 0; i < maxFrames && !condition(); ++i)
            Frames();
        return condition();
    }
    void SetTimeScale(float scale) { runtime.GetClock().SetTimeScale(scale); }
    /// Notes `what` with the number of the frame it happens in (the first frame run is 1).
    void Mark(const std::string& what) { trace.push_back(what + "@" + std::to_string(runtime.GetClock().FrameCount())); }
};

}  // namespace UiKitTesting
