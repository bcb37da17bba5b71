#pragma once

#include "platform/core/Math.h"

namespace Platform
{
enum class KeyCode;
class Input;
class Runtime;
class SdlWindowDevice;
}

namespace OrbBurst
{

class LocalPublisherView;

/// Turns the window's events into the game's: the mouse as finger 0, touches as their fingers, Escape as
/// the back key, minimise as application pause and window focus as application focus. Presses and keys
/// meant for the publisher's overlay (when there is a view of it) go there instead of to the game.
class SdlEvents final
{
public:
    SdlEvents(Platform::Runtime& runtime, Platform::Input& input, Platform::SdlWindowDevice& window,
              LocalPublisherView* publisherView = nullptr)
        : m_runtime(runtime), m_input(input), m_window(window), m_publisherView(publisherView)
    {
    }

    void Pump();

private:
    void PointerDown(int fingerId, Platform::Vector2 screenPosition);
    void PointerUp(int fingerId, Platform::Vector2 screenPosition);
    void KeyDown(Platform::KeyCode key);

    Platform::Runtime& m_runtime;
    Platform::Input& m_input;
    Platform::SdlWindowDevice& m_window;
    LocalPublisherView* m_publisherView = nullptr;
    bool m_mouseDown = false;
};

}  // namespace OrbBurst
