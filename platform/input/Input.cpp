/*
 * Queues pointer, key and text events as they arrive and turns them into per-frame state in
 * BeginFrame. Each frame first ages the old state, dropping ended touches and clearing one-frame
 * flags, then applies the queue in arrival order. Touches stay in the order they went down, and
 * the front one drives the primary button.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <stdexcept>

namespace Platform
{
namespace
{
Input* g_current = nullptr;
}

Input& Input::Current()
{
    if (g_current == nullptr)
        throw std::logic_error("No input is running");
    return *g_current;
}

Input* Input::TryCurrent() { return g_current; }

// Puts back the input that was current before this one, so nested inputs have to be destroyed in
// reverse order of creation.
Input::~Input() { g_current = m_previous; }

Input::Input() : m_previous(g_current)
{
    g_current = this;
    m_queue.reserve(64);
    m_applying.reserve(64);
    m_touches.reserve(10);
}

void Input::PointerDown(int fingerId, Vector2 screenPosition) { m_queue.push_back({EventKind::Down, fingerId, screenPosition}); }
void Input::PointerMove(int fingerId, Vector2 screenPosition) { m_queue.push_back({EventKind::Move, fingerId, screenPosition}); }
void Input::PointerUp(int fingerId, Vector2 screenPosition) { m_queue.push_back({EventKind::Up, fingerId, screenPosition}); }
void Input::KeyDown(KeyCode key) { m_queue.push_back({EventKind::Key, 0, {}, key}); }
void Input::KeyUp(KeyCode key) { m_queue.push_back({EventKind::KeyRelease, 0, {}, key}); }
void Input::TextInput(const std::string& utf8) { m_queue.push_back({EventKind::Text, 0, {}, KeyCode::None, utf8}); }

void Input::BeginFrame()
{
    // Touches that ended last frame are gone; the others stand still until an event moves them.
    std::erase_if(m_touches, [](const Touch& t) { return t.Phase == TouchPhase::Ended; });
    for (Touch& touch : m_touches)
    {
        touch.Phase = TouchPhase::Stationary;
        touch.DeltaPosition = {};
    }
    // The down and up flags last one frame; the held flags carry over until a release event clears
    // them.
    m_primaryDown = false;
    m_primaryUp = false;
    std::fill(std::begin(m_keysDown), std::end(m_keysDown), false);
    m_frameText.clear();

    // Swapping lets both buffers keep their capacity from frame to frame.
    m_applying.swap(m_queue);
    for (const Event& event : m_applying)
        Apply(event);
    m_applying.clear();
}

void Input::Apply(const Event& event)
{
    const auto key = static_cast<std::size_t>(event.Key);
    switch (event.Kind)
    {
    case EventKind::Key:
        // A repeated key event for a key already held does not count as a new press. A press and
        // release in the same frame still reports down, with held already false.
        if (!m_keysHeld[key])
            m_keysDown[key] = true;
        m_keysHeld[key] = true;
        return;
    case EventKind::KeyRelease:
        m_keysHeld[key] = false;
        return;
    case EventKind::Text:
        m_frameText += event.Text;
        return;
    default:
        break;
    }

    auto touch = std::find_if(m_touches.begin(), m_touches.end(), [&](const Touch& t) { return t.FingerId == event.FingerId; });
    // Taken before a new touch is added, so an empty list means this finger will be the first.
    const bool isPrimary = m_touches.empty() || (touch != m_touches.end() && touch == m_touches.begin());
    if (event.Kind == EventKind::Down)
    {
        if (touch != m_touches.end())
            return;  // a second down of a finger that is already down
        m_touches.push_back({event.FingerId, event.Position, {}, TouchPhase::Began});
        if (isPrimary)
        {
            m_primaryDown = true;
            m_primaryHeld = true;
        }
    }
    else if (touch != m_touches.end())
    {
        // Several moves in one frame add up: x going 10, 14, 20 leaves a delta of 10.
        touch->DeltaPosition += event.Position - touch->Position;
        touch->Position = event.Position;
        if (event.Kind == EventKind::Up)
        {
            // The ended touch stays in the list so this frame can see it; the next BeginFrame
            // removes it.
            touch->Phase = TouchPhase::Ended;
            if (isPrimary)
            {
                m_primaryUp = true;
                m_primaryHeld = false;
            }
        }
        else if (touch->Phase != TouchPhase::Began)
        {
            // A touch that began this frame keeps Began even if it also moved, so its start is not
            // missed.
            touch->Phase = TouchPhase::Moved;
        }
    }
    // Finger 0 moves the pointer even with no touch down, which lets a hovering mouse be tracked.
    if (isPrimary || event.FingerId == 0)
        m_pointerPosition = event.Position;
}

// The pointer leads into the touch list, so do not keep it past the next BeginFrame. Null means
// the finger has no touch this frame.
const Touch* Input::FindTouch(int fingerId) const
{
    for (const Touch& touch : m_touches)
        if (touch.FingerId == fingerId)
            return &touch;
    return nullptr;
}

bool Input::GetKeyDown(KeyCode key) const { return m_keysDown[static_cast<std::size_t>(key)]; }
bool Input::GetKey(KeyCode key) const { return m_keysHeld[static_cast<std::size_t>(key)]; }

}  // namespace Platform
