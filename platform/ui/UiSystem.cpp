/*
 * Runs the interface for a frame: a hook in the layout phase updates the canvases, turns touches
 * into handler calls and lays out again what the handlers changed. A PointerState per finger goes
 * through Press, Move and Release, which look up the object under the finger with UiRaycaster and
 * reach handlers through Execute and FindHandler. Press fixes the press and drag targets that the
 * later steps use. The Inject and Tap calls drive the same states directly, without real input.
 */
#include "platform/ui/UiSystem.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeName.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdater.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/UiRaycaster.h"

#include <exception>
#include <stdexcept>

namespace Platform::UI
{
namespace
{
UiSystem* g_current = nullptr;

/// Calls `call` on every active component of the object that implements THandler. Game handlers may
/// destroy the object or throw; either ends this object's turn without harming the frame.
template <class THandler, class F>
bool Execute(SceneObject* object, F&& call)
{
    if (object == nullptr)
        return false;
    // Checked before each component, so the object is not asked for more of them once a handler
    // has destroyed it. The count is read anew because handlers may add or remove components.
    const WeakRef<SceneObject> alive(object);
    bool handled = false;
    for (std::size_t i = 0; alive.IsAlive() && i < object->GetComponentCount(); ++i)
    {
        Component& component = object->GetComponentAt(i);
        auto* handler = dynamic_cast<THandler*>(&component);
        if (handler == nullptr || !component.IsActiveAndEnabled())
            continue;
        handled = true;
        try
        {
            call(*handler);
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("Exception in a pointer handler of ") + TypeName::ShortOf(component) + ": " +
                       e.what());
        }
    }
    return handled;
}

// Finds the nearest object, from this one upwards, with an active component of the type. This lets
// a press on a label reach the button around it. Null in gives null out.
template <class THandler>
SceneObject* FindHandler(SceneObject* object)
{
    for (SceneObject* at = object; at != nullptr; at = at->GetParent())
        for (std::size_t i = 0; i < at->GetComponentCount(); ++i)
        {
            Component& component = at->GetComponentAt(i);
            if (dynamic_cast<THandler*>(&component) != nullptr && component.IsActiveAndEnabled())
                return at;
        }
    return nullptr;
}

/// The first object from `object` upwards that handles the event, after it has handled it.
template <class THandler, class F>
SceneObject* ExecuteHierarchy(SceneObject* object, F&& call)
{
    SceneObject* target = FindHandler<THandler>(object);
    Execute<THandler>(target, call);
    return target;
}

bool IsSelfOrAncestor(const SceneObject* ancestor, const SceneObject* object)
{
    for (const SceneObject* at = object; at != nullptr; at = at->GetParent())
        if (at == ancestor)
            return true;
    return false;
}

// Depth first with the parent before its children, so the first match in tree order wins. An
// inactive object hides its whole subtree unless includeInactive is set.
SceneObject* FindByName(SceneObject& object, std::string_view name, bool includeInactive)
{
    if (!includeInactive && !object.IsActiveInHierarchy())
        return nullptr;
    if (object.GetName() == name)
        return &object;
    for (std::size_t i = 0; i < object.GetChildCount(); ++i)
        if (SceneObject* found = FindByName(object.GetChild(i), name, includeInactive))
            return found;
    return nullptr;
}
}  // namespace

UiSystem::UiSystem(Runtime& runtime, ITextMeasurer* measurer) : m_runtime(runtime), m_previous(g_current)
{
    // The destructor makes the previous system current again, so nested systems must be destroyed
    // in reverse order of creation.
    g_current = this;
    if (measurer != nullptr)
    {
        m_previousMeasurer = TextMeasure::GetSet();
        m_setMeasurer = true;
        TextMeasure::Set(measurer);
    }
    m_sorted.reserve(16);
    m_hook = m_runtime.AddFrameHook(FramePhase::Layout, [this] { Update(); });
}

UiSystem::~UiSystem()
{
    // The hook captured this object, so it is removed before the rest is undone.
    m_runtime.RemoveFrameHook(m_hook);
    if (m_setMeasurer)
        TextMeasure::Set(m_previousMeasurer);
    g_current = m_previous;
}

UiSystem& UiSystem::Current()
{
    if (g_current == nullptr)
        throw std::logic_error("No interface system is running");
    return *g_current;
}

UiSystem* UiSystem::TryCurrent() { return g_current; }

void UiSystem::Update()
{
    // Comes before input so that hits are tested against this frame's layout.
    CanvasUpdater::UpdateAll();
    if (const Input* input = Input::TryCurrent())
        ProcessInput(*input);
    // Handlers change texts and lists; lay them out before this frame is drawn.
    if (LayoutRebuilder::HasPending())
        LayoutRebuilder::RebuildPending();
}

void UiSystem::UpdateAllCanvasesNow() { CanvasUpdater::UpdateAll(); }

const std::vector<Canvas*>& UiSystem::GetSortedCanvases()
{
    // Sorted afresh on each call into one shared list. A caller holding the returned reference
    // sees it refilled by the next call, and RaycastTopmost and Press make such calls.
    UiRaycaster::SortedRootCanvases(m_sorted);
    return m_sorted;
}

SceneObject* UiSystem::RaycastTopmost(Vector2 screenPoint)
{
    const UiHit hit = UiRaycaster::Raycast(screenPoint, GetSortedCanvases());
    return hit.Target != nullptr ? &hit.Target->GetSceneObject() : nullptr;
}

bool UiSystem::IsPointerOverTarget()
{
    const Input* input = Input::TryCurrent();
    return input != nullptr && RaycastTopmost(input->PointerPosition()) != nullptr;
}

bool UiSystem::IsPointerOverTarget(int fingerId)
{
    const Input* input = Input::TryCurrent();
    const Touch* touch = input != nullptr ? input->FindTouch(fingerId) : nullptr;
    return touch != nullptr && RaycastTopmost(touch->Position) != nullptr;
}

void UiSystem::SetSelected(SceneObject* object)
{
    SceneObject* old = m_selected.Get();
    if (old == object)
        return;
    // Stored before the handlers run, so that selecting the same object again from inside one
    // returns at once instead of recursing.
    m_selected = object;
    Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

// ---- pointer state machine -----------------------------------------------------------------------

UiSystem::PointerState& UiSystem::StateFor(int fingerId)
{
    for (PointerState& state : m_pointers)
        if (state.FingerId == fingerId)
            return state;
    m_pointers.push_back({});
    m_pointers.back().FingerId = fingerId;
    return m_pointers.back();
}

void UiSystem::ProcessInput(const Input& input)
{
    for (std::size_t i = 0; i < m_pointers.size(); ++i)
        m_pointers[i].Seen = false;
    for (int i = 0; i < input.TouchCount(); ++i)
    {
        const Touch touch = input.GetTouch(i);
        PointerState& state = StateFor(touch.FingerId);
        state.Seen = true;
        // A real touch takes over a finger id used by an injected press. Injected pointers are not
        // among the input's touches, so without this flag the last loop would release them on the
        // next frame.
        state.Injected = false;
        // A touch that began and ended between two frames arrives as ended only: press it first.
        if (touch.Phase == TouchPhase::Began || !state.Pressed)
            Press(state, touch.Position);
        if (touch.Phase != TouchPhase::Began)
            Move(state, touch.Position);
        if (touch.Phase == TouchPhase::Ended)
            Release(state, touch.Position);
    }
    // A finger that vanished without an end (input replaced, focus lost) lets go where it was.
    for (std::size_t i = 0; i < m_pointers.size(); ++i)
        if (PointerState& state = m_pointers[i]; state.Pressed && !state.Seen && !state.Injected)
            Release(state, state.Position);
}

// A snapshot of the state at the time of the call. The camera comes from the canvas that was
// pressed, so it stays the same when a drag crosses onto another canvas.
PointerEventData UiSystem::MakeEventData(const PointerState& state, SceneObject* current) const
{
    PointerEventData data;
    data.FingerId = state.FingerId;
    data.Position = state.Position;
    data.Delta = state.Delta;
    data.PressPosition = state.PressPosition;
    data.IsDragging = state.Dragging;
    data.CurrentTarget = current;
    data.PressTarget = state.PressTarget.Get();
    data.DragTarget = state.DragTarget.Get();
    const Canvas* canvas = state.PressCanvas.Get();
    data.PressCamera = canvas != nullptr ? canvas->GetEventCamera() : nullptr;
    return data;
}

// The nearest select handler under the finger decides about the selection: pressing a plain child
// of the selected object keeps it, while pressing empty space clears it. Press itself selects
// nothing new. Hover is updated before the down handlers run, so an object is entered before it is
// pressed.
void UiSystem::Press(PointerState& state, Vector2 position)
{
    const UiHit hit = UiRaycaster::Raycast(position, GetSortedCanvases());
    SceneObject* target = hit.Target != nullptr ? &hit.Target->GetSceneObject() : nullptr;
    state.Pressed = true;
    state.Position = position;
    state.PressPosition = position;
    state.Delta = {};
    state.EligibleForClick = true;
    state.Dragging = false;
    state.PressCanvas = hit.RootCanvas;
    state.PressTarget = nullptr;
    state.DragTarget = nullptr;

    // Pressing anything but the selected object (an input field being edited) ends the selection.
    if (SceneObject* selected = m_selected.Get(); selected != nullptr && FindHandler<ISelectHandler>(target) != selected)
        SetSelected(nullptr);

    UpdateHover(state, target, MakeEventData(state, target));
    // PressTarget and DragTarget are still null in the data the down handlers get; they are filled
    // in afterwards.
    SceneObject* press = ExecuteHierarchy<IPointerDownHandler>(
        target, [&](IPointerDownHandler& h) { h.OnPointerDown(MakeEventData(state, target)); });
    // Without a down handler the nearest click handler becomes the press target, so an object that
    // handles only clicks can still be clicked.
    if (press == nullptr)
        press = FindHandler<IPointerClickHandler>(target);
    state.PressTarget = press;
    SceneObject* drag = FindHandler<IDragHandler>(target);
    state.DragTarget = drag;
    Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(MakeEventData(state, target)); });
}

// Hover is refreshed even for a finger at rest, because the interface may move beneath it. Drag
// handlers are called only when the position changed.
void UiSystem::Move(PointerState& state, Vector2 position)
{
    state.Delta = position - state.Position;
    state.Position = position;
    SceneObject* target = RaycastTopmost(position);
    UpdateHover(state, target, MakeEventData(state, target));
    if (state.Delta == Vector2{})
        return;
    SceneObject* drag = state.DragTarget.Get();
    if (drag == nullptr)
        return;
    // Measures the total distance from the press point, not this frame's step, and compares
    // squares to spare the root. With a threshold of 10, an offset of (6, 8) gives 100 >= 100 and
    // begins the drag.
    if (!state.Dragging && (position - state.PressPosition).SqrMagnitude() >= m_dragThreshold * m_dragThreshold)
    {
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(MakeEventData(state, target)); });
        // Set after the begin handlers, which therefore see IsDragging false; an OnDrag later in
        // this same call sees it true.
        state.Dragging = true;
        // A drag takes the press from a button inside the dragged list: it is released and never clicks.
        if (SceneObject* press = state.PressTarget.Get(); press != nullptr && press != drag)
        {
            // The press target is cleared after this call so that the event still names it. An
            // object that is both press and drag target skips this block and stays eligible for a
            // click after the drag.
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(MakeEventData(state, target)); });
            state.EligibleForClick = false;
            state.PressTarget = nullptr;
        }
    }
    if (state.Dragging && state.DragTarget.IsAlive())
        Execute<IDragHandler>(state.DragTarget.Get(), [&](IDragHandler& h) { h.OnDrag(MakeEventData(state, target)); });
}

// The order is up, click, end of drag, then the hover exits. The event data is taken before the
// state is reset, so the first three still see the targets and whether a drag was under way.
void UiSystem::Release(PointerState& state, Vector2 position)
{
    state.Delta = position - state.Position;
    state.Position = position;
    SceneObject* target = RaycastTopmost(position);
    const PointerEventData data = MakeEventData(state, target);
    SceneObject* press = state.PressTarget.Get();
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Press and release must lead to the same click handler: sliding from a button's label to its
    // icon still clicks, sliding off the button does not. The up handler may have destroyed the
    // target, hence the second check.
    if (press != nullptr && state.EligibleForClick && state.PressTarget.IsAlive() &&
        FindHandler<IPointerClickHandler>(target) == press)
        Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (state.Dragging)
        Execute<IEndDragHandler>(state.DragTarget.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });

    state.Pressed = false;
    state.Dragging = false;
    state.EligibleForClick = false;
    state.PressTarget = nullptr;
    state.DragTarget = nullptr;
    state.PressCanvas = nullptr;
    // A lifted finger is over nothing.
    UpdateHover(state, nullptr, MakeEventData(state, nullptr));
}

void UiSystem::UpdateHover(PointerState& state, SceneObject* target, const PointerEventData& data)
{
    SceneObject* old = state.Hovered.Get();
    if (old == target)
        return;
    state.Hovered = target;
    // Objects both paths share keep the pointer; the others leave (old side) or are entered (new side).
    const SceneObject* common = nullptr;
    for (SceneObject* at = old; at != nullptr && common == nullptr; at = at->GetParent())
        if (IsSelfOrAncestor(at, target))
            common = at;
    // Moving from a label in button A to button B of the same list exits the label and A, then
    // enters B, while the list keeps the pointer. With no shared object the whole old path is
    // left.
    for (SceneObject* at = old; at != nullptr && at != common;)
    {
        // Read before the call, since the exit handler may destroy this object.
        SceneObject* parent = at->GetParent();
        Execute<IPointerExitHandler>(at, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        at = parent;
    }
    for (SceneObject* at = target; at != nullptr && at != common; at = at->GetParent())
        Execute<IPointerEnterHandler>(at, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

// ---- synthetic pointers and helpers ---------------------------------------------------------------

void UiSystem::InjectPress(int fingerId, Vector2 screenPoint)
{
    PointerState& state = StateFor(fingerId);
    state.Injected = true;
    // A finger already down is lifted first at its last position, so the old target gets its up
    // event before the new press begins.
    if (state.Pressed)
        Release(state, state.Position);
    Press(state, screenPoint);
}

void UiSystem::InjectMove(int fingerId, Vector2 screenPoint)
{
    PointerState& state = StateFor(fingerId);
    if (state.Pressed)
        Move(state, screenPoint);
}

void UiSystem::InjectRelease(int fingerId, Vector2 screenPoint)
{
    PointerState& state = StateFor(fingerId);
    if (state.Pressed)
        Release(state, screenPoint);
}

UiSystem::TapResult UiSystem::TapAt(Vector2 screenPoint)
{
    TapResult result;
    result.ScreenPoint = screenPoint;
    // Looked up before the press, because the handlers may change what lies there.
    result.Hit = RaycastTopmost(screenPoint);
    InjectPress(TapFingerId, screenPoint);
    InjectRelease(TapFingerId, screenPoint);
    return result;
}

// Taps the element's centre whatever covers it. HitElement is true if the graphic hit there
// belongs to the element or a descendant; an overlay in front receives the tap and leaves it
// unset.
UiSystem::TapResult UiSystem::Tap(std::string_view nameOrPath)
{
    SceneObject* element = Find(nameOrPath);
    const RectTransform* rect = element != nullptr ? RectTransform::Of(*element) : nullptr;
    if (rect == nullptr)
        return {};
    TapResult result = TapAt(ScreenCenterOf(*rect));
    result.Found = true;
    result.HitElement = result.Hit != nullptr && IsSelfOrAncestor(element, result.Hit);
    return result;
}

// For "Shop/List/Buy", Shop may sit at any depth, and the rest is followed from it with FindChild.
// Each canvas offers only its first Shop: if the path breaks there, the next canvas is tried,
// starting from the one drawn last. Even includeInactive does not reach disabled root canvases, as
// the sorted list leaves them out.
SceneObject* UiSystem::Find(std::string_view nameOrPath, bool includeInactive)
{
    const std::size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::vector<Canvas*>& canvases = GetSortedCanvases();
    for (std::size_t i = canvases.size(); i-- > 0;)
    {
        SceneObject* found = FindByName(canvases[i]->GetSceneObject(), first, includeInactive);
        std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
        while (found != nullptr && !rest.empty())
        {
            const std::size_t next = rest.find('/');
            found = found->FindChild(rest.substr(0, next));
            if (found != nullptr && !includeInactive && !found->IsActiveInHierarchy())
                found = nullptr;
            rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
        }
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

Vector2 UiSystem::ScreenCenterOf(const RectTransform& rect)
{
    // The centre is taken in the rect's own space and differs from the transform's position unless
    // the pivot is in the middle: X = 0, Y = 0 and 100 by 40 give (50, 20).
    const Vector3 world = rect.GetTransform().TransformPoint(rect.GetRect().Center());
    return rect.WorldToScreenPoint(world);
}

SceneObject& UiSystem::Instantiate(const Template& source, SceneObject& parent)
{
    SceneObject& instance = Runtime::Current().Instantiate(source, &parent);
    if (RectTransform* rect = RectTransform::Of(instance))
        rect->DiscardTransformMove();
    return instance;
}

}  // namespace Platform::UI
