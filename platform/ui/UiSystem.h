#pragma once

#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/PointerEventData.h"

#include <deque>
#include <string_view>
#include <vector>

namespace Platform
{
class Input;
class ITextMeasurer;
class SceneObject;
struct Template;
}  // namespace Platform

namespace Platform::UI
{

class Canvas;
class RectTransform;

/// The interface's frame pass, run at FramePhase::Layout: canvases are placed and laid out, then the
/// frame's touches from Platform::Input become pointer events (press, release, click, enter, exit, drag)
/// on the topmost pointer targets. It also keeps the selected object (the input field being edited) and
/// offers the queries and test helpers that need the live tree. The newest system is the current one.
class UiSystem final
{
public:
    /// The finger id of taps made by TapAt and Tap.
    static constexpr int TapFingerId = 1000;

    struct TapResult
    {
        bool Found = false;            ///< Tap: the element exists and is active
        bool HitElement = false;       ///< Tap: the press landed on the element or something inside it
        SceneObject* Hit = nullptr;    ///< the pointer target pressed, or null; valid during the caller's step
        Vector2 ScreenPoint;
    };

    /// `measurer` (optional, not owned, must outlive the system) lays out every text: pass the font
    /// library to make best fit and wrapping match what is drawn.
    explicit UiSystem(Runtime& runtime, ITextMeasurer* measurer = nullptr);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem& Current();
    static UiSystem* TryCurrent();

    /// Screen pixels the pointer must move from its press before a drag begins.
    float GetDragThreshold() const { return m_dragThreshold; }
    void SetDragThreshold(float pixels) { m_dragThreshold = pixels; }

    /// The frame pass; the Layout hook runs it.
    void Update();
    /// Places every canvas and runs every pending layout now.
    void UpdateAllCanvasesNow();
    /// The enabled root canvases in drawing order, as of this call.
    const std::vector<Canvas*>& GetSortedCanvases();

    /// Whether the mouse pointer is over any pointer target.
    bool IsPointerOverTarget();
    /// Whether the finger is down over any pointer target.
    bool IsPointerOverTarget(int fingerId);
    /// The object of the topmost pointer target under a screen pixel, or null.
    SceneObject* RaycastTopmost(Vector2 screenPoint);

    SceneObject* GetSelected() const { return m_selected.Get(); }
    /// Deselects the old object and selects the new one (null: none).
    void SetSelected(SceneObject* object);

    // A synthetic pointer, driven through the same code as real touches.
    void InjectPress(int fingerId, Vector2 screenPoint);
    void InjectMove(int fingerId, Vector2 screenPoint);
    void InjectRelease(int fingerId, Vector2 screenPoint);
    /// Press and release at one point, now.
    TapResult TapAt(Vector2 screenPoint);
    /// Taps the centre of a named element, hit-tested through the real tree: a popup over it takes the tap.
    TapResult Tap(std::string_view nameOrPath);

    /// An object of the canvases by name ("PlayButton") or path ("Menu/Panel/PlayButton", the first part
    /// found anywhere, the rest as children), topmost canvas first; null when there is none.
    SceneObject* Find(std::string_view nameOrPath, bool includeInactive = false);
    /// The centre of a rect in screen pixels.
    static Vector2 ScreenCenterOf(const RectTransform& rect);

    /// Instantiates an interface template under `parent`, keeping its anchored placement (the runtime
    /// would place it at a world point).
    static SceneObject& Instantiate(const Template& source, SceneObject& parent);

private:
    struct PointerState
    {
        int FingerId = 0;
        bool Pressed = false;
        bool Injected = false;
        bool Seen = false;
        bool EligibleForClick = false;
        bool Dragging = false;
        Vector2 Position;
        Vector2 PressPosition;
        Vector2 Delta;
        WeakRef<SceneObject> PressTarget;
        WeakRef<SceneObject> DragTarget;
        WeakRef<SceneObject> Hovered;
        WeakRef<Canvas> PressCanvas;
    };

    PointerState& StateFor(int fingerId);
    void ProcessInput(const Input& input);
    void Press(PointerState& state, Vector2 position);
    void Move(PointerState& state, Vector2 position);
    void Release(PointerState& state, Vector2 position);
    void UpdateHover(PointerState& state, SceneObject* target, const PointerEventData& data);
    PointerEventData MakeEventData(const PointerState& state, SceneObject* current) const;

    Runtime& m_runtime;
    Runtime::HookId m_hook = 0;
    ITextMeasurer* m_previousMeasurer = nullptr;
    bool m_setMeasurer = false;
    float m_dragThreshold = 10.0f;
    std::deque<PointerState> m_pointers;  // a deque: handlers may add pointers while a state is in use
    std::vector<Canvas*> m_sorted;  // refreshed at each use; never held across frames
    WeakRef<SceneObject> m_selected;
    UiSystem* m_previous = nullptr;
};

}  // namespace Platform::UI
