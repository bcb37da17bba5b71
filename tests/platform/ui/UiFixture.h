#pragma once

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FixedAdvanceTextMeasurer.h"
#include "platform/ui/ICanvasCamera.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace Platform::UI::Testing
{

/// An orthographic camera over a 1080x1920 screen: `halfHeight` world units above and below `centre`.
class FakeOrthoCamera final : public ICanvasCamera
{
public:
    FakeOrthoCamera(Vector2 centre, float halfHeight, float z = -10.0f) : m_centre(centre), m_unitsPerPixel(2.0f * halfHeight / 1920.0f), m_z(z) {}

    Vector2 WorldToScreenPoint(Vector3 world) const override
    {
        return {(world.x - m_centre.x) / m_unitsPerPixel + 540.0f, (world.y - m_centre.y) / m_unitsPerPixel + 960.0f};
    }
    Vector3 ScreenToWorldPoint(Vector2 screen, float depth) const override
    {
        return {m_centre.x + (screen.x - 540.0f) * m_unitsPerPixel, m_centre.y + (screen.y - 960.0f) * m_unitsPerPixel,
                m_z + depth};
    }

private:
    Vector2 m_centre;
    float m_unitsPerPixel = 1.0f;
    float m_z = -10.0f;
};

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
