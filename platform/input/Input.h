#pragma once

#include "platform/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform
{

enum class KeyCode
{
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Escape, Return, Backspace, Tab, LeftArrow, RightArrow, UpArrow, DownArrow,
};

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
};

struct Touch
{
    int FingerId = 0;
    Vector2 Position;  // screen pixels of the logical target, origin bottom left
    Vector2 DeltaPosition;
    TouchPhase Phase = TouchPhase::Began;
};

/// Touches, pointer and keys as the game reads them each frame. Events arrive at any time (the window's
/// event pump, a test, the autoplay finger) and are applied together at the input phase of the next
/// frame, so a frame sees one consistent state. The mouse is finger 0.
class Input final
{
public:
    /// The newest input is current until it is destroyed, like the runtime it serves.
    Input();
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    static Input& Current();
    static Input* TryCurrent();

    // Event side.
    void PointerDown(int fingerId, Vector2 screenPosition);
    void PointerMove(int fingerId, Vector2 screenPosition);
    void PointerUp(int fingerId, Vector2 screenPosition);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void TextInput(const std::string& utf8);

    /// Applies the queued events; the main loop calls this at the start of each frame.
    void BeginFrame();

    // Frame side.
    int TouchCount() const { return static_cast<int>(m_touches.size()); }
    const Touch& GetTouch(int index) const { return m_touches[static_cast<std::size_t>(index)]; }
    const Touch* FindTouch(int fingerId) const;
    /// The primary button: the left mouse button or the first finger.
    bool GetPrimaryDown() const { return m_primaryDown; }
    bool GetPrimary() const { return m_primaryHeld; }
    bool GetPrimaryUp() const { return m_primaryUp; }
    Vector2 PointerPosition() const { return m_pointerPosition; }
    bool GetKeyDown(KeyCode key) const;
    bool GetKey(KeyCode key) const;
    bool BackPressed() const { return GetKeyDown(KeyCode::Escape); }
    const std::string& FrameText() const { return m_frameText; }

private:
    enum class EventKind
    {
        Down,
        Move,
        Up,
        Key,
        KeyRelease,
        Text,
    };
    struct Event
    {
        EventKind Kind = EventKind::Down;
        int FingerId = 0;
        Vector2 Position;
        KeyCode Key = KeyCode::None;
        std::string Text;
    };

    static constexpr std::size_t KeyCount = static_cast<std::size_t>(KeyCode::DownArrow) + 1;
    void Apply(const Event& event);

    std::vector<Event> m_queue;
    std::vector<Event> m_applying;
    std::vector<Touch> m_touches;
    bool m_primaryDown = false;
    bool m_primaryHeld = false;
    bool m_primaryUp = false;
    Vector2 m_pointerPosition;
    bool m_keysHeld[KeyCount] = {};
    bool m_keysDown[KeyCount] = {};
    std::string m_frameText;
    Input* m_previous = nullptr;
};

}  // namespace Platform
