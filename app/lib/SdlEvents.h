#pragma once

namespace Platform
{
class Input;
class Runtime;
class SdlWindowDevice;
}

namespace OrbBurst
{

/// Turns the window's events into the game's: the mouse as finger 0, touches as their fingers, Escape as
/// the back key, minimise as application pause and window focus as application focus.
class SdlEvents final
{
public:
    SdlEvents(Platform::Runtime& runtime, Platform::Input& input, Platform::SdlWindowDevice& window)
        : m_runtime(runtime), m_input(input), m_window(window)
    {
    }

    void Pump();

private:
    Platform::Runtime& m_runtime;
    Platform::Input& m_input;
    Platform::SdlWindowDevice& m_window;
    bool m_mouseDown = false;
};

}  // namespace OrbBurst
