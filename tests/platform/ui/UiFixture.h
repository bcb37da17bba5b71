#pragma once

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FixedAdvanceTextMeasurer.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace Platform::UI::Testing
{

/// A headless runtime with input, the interface system (fixed-advance text metrics: a code point is half
/// an em wide, a line one em high) and an empty scene to build in. The screen is 1080x1920.
struct UiFixture : ::testing::Test
{
    Runtime runtime;
    Input input;
    FixedAdvanceTextMeasurer measurer;
    UiSystem ui{runtime, &measurer};
    Scene* scene = nullptr;

    void SetUp() override
    {
        LayoutRebuilder::ClearPending();
        SortingLayers::Reset();
        runtime.AddFrameHook(FramePhase::Input, [this] { input.BeginFrame(); });
        runtime.Scenes().RegisterScene("Ui", [](Scene&) {});
        scene = &runtime.Scenes().LoadScene("Ui");
    }

    /// An overlay canvas covering the screen: canvas units are screen pixels, origin at the centre.
    SceneObject& MakeCanvas(const std::string& name = "Canvas", int order = 0)
    {
        SceneObject& object = scene->CreateObject(name);
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.SetSortingOrder(order);
        Canvas::ForceUpdateCanvases();
        return object;
    }

    static RectTransform& MakeRect(SceneObject& parent, const std::string& name, Vector2 anchoredPosition,
                                   Vector2 size, Vector2 anchorMin = {0.5f, 0.5f}, Vector2 anchorMax = {0.5f, 0.5f},
                                   Vector2 pivot = {0.5f, 0.5f})
    {
        RectTransform& rect = RectTransform::Ensure(parent.CreateChild(name));
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(anchoredPosition);
        return rect;
    }

    /// An orthographic camera seeing `halfHeight` world units above and below `centre`, from z = -10.
    Camera& MakeCamera(Vector2 centre, float halfHeight)
    {
        SceneObject& object = scene->CreateObject("Camera");
        object.GetTransform().SetPosition({centre.x, centre.y, -10.0f});
        Camera& camera = object.AddComponent<Camera>();
        camera.SetOrthographicSize(halfHeight);
        return camera;
    }

    /// A rect with an image: a pointer target.
    static Image& MakeImage(SceneObject& parent, const std::string& name, Vector2 anchoredPosition, Vector2 size)
    {
        RectTransform& rect = MakeRect(parent, name, anchoredPosition, size);
        return rect.GetSceneObject().AddComponent<Image>();
    }

    /// World-space (= screen pixels on an overlay canvas) lower-left corner.
    static Vector2 LowerLeft(const RectTransform& rect)
    {
        Vector3 corners[4];
        rect.GetWorldCorners(corners);
        return corners[0].XY();
    }

    void Frames(int count = 1) { runtime.RunFrames(count); }

    /// A touch of finger 0 pressed in one frame and released in the next.
    void TouchTap(Vector2 position)
    {
        input.PointerDown(0, position);
        Frames();
        input.PointerUp(0, position);
        Frames();
    }
};

}  // namespace Platform::UI::Testing
