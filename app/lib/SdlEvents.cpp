/*
 * Empties SDL's event queue on each Pump call and passes what it finds to the runtime (quit,
 * pause, focus) or to the input. Presses, releases and key-downs are offered to the publisher's
 * view first and reach the input only if there is no view or it returns false. Moves, key releases
 * and text go straight to the input. Mouse and touch positions pass through one conversion, so
 * both arrive in the same logical, y-up space.
 */
#include "app/lib/SdlEvents.h"

#include "app/lib/LocalPublisherView.h"

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/render/SdlWindowDevice.h"

#include <SDL.h>

namespace OrbBurst
{
namespace
{
// Returns None for keys without a mapping, which Pump drops. The range arithmetic needs both enums
// to run in order without gaps: SDLK_c - SDLK_a is 2, giving the key two after A.
Platform::KeyCode ToKey(SDL_Keycode key)
{
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<Platform::KeyCode>(static_cast<int>(Platform::KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<Platform::KeyCode>(static_cast<int>(Platform::KeyCode::Alpha0) + (key - SDLK_0));
    switch (key)
    {
    case SDLK_SPACE: return Platform::KeyCode::Space;
    case SDLK_ESCAPE: return Platform::KeyCode::Escape;
    // Android's back button arrives as this keycode, so it acts just as Escape does.
    case SDLK_AC_BACK: return Platform::KeyCode::Escape;
    case SDLK_RETURN: return Platform::KeyCode::Return;
    case SDLK_BACKSPACE: return Platform::KeyCode::Backspace;
    case SDLK_TAB: return Platform::KeyCode::Tab;
    case SDLK_LEFT: return Platform::KeyCode::LeftArrow;
    case SDLK_RIGHT: return Platform::KeyCode::RightArrow;
    case SDLK_UP: return Platform::KeyCode::UpArrow;
    case SDLK_DOWN: return Platform::KeyCode::DownArrow;
    default: return Platform::KeyCode::None;
    }
}
}  // namespace

void SdlEvents::PointerDown(int fingerId, Platform::Vector2 screenPosition)
{
    if (m_publisherView == nullptr || !m_publisherView->PointerDown(fingerId, screenPosition))
        m_input.PointerDown(fingerId, screenPosition);
}

// The view is asked afresh here; who took the matching press is not remembered.
void SdlEvents::PointerUp(int fingerId, Platform::Vector2 screenPosition)
{
    if (m_publisherView == nullptr || !m_publisherView->PointerUp(fingerId, screenPosition))
        m_input.PointerUp(fingerId, screenPosition);
}

void SdlEvents::KeyDown(Platform::KeyCode key)
{
    if (m_publisherView == nullptr || !m_publisherView->KeyDown(key))
        m_input.KeyDown(key);
}

void SdlEvents::Pump()
{
    const float logicalHeight = static_cast<float>(m_runtime.GetDevice().ScreenHeight());
    // The window's points are y-down; the game's screen positions are y-up from the bottom left.
    auto toScreen = [&](float x, float y) {
        // With a logical height of 1920, a logical y of 200 from the top becomes 1720 from the
        // bottom.
        const Platform::Vector2 logical = m_window.WindowToLogical({x, y});
        return Platform::Vector2{logical.x, logicalHeight - logical.y};
    };
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0)
    {
        switch (event.type)
        {
        case SDL_QUIT:
            // The loop carries on after this, so events queued behind the quit are still
            // delivered.
            m_runtime.Quit();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
                m_runtime.NotifyPause(true);
            else if (event.window.event == SDL_WINDOWEVENT_RESTORED)
                m_runtime.NotifyPause(false);
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                m_runtime.NotifyFocus(true);
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                m_runtime.NotifyFocus(false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also report a touch as a mouse event under this id; skipping those keeps one
            // touch from arriving both as finger 0 and as its own finger.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            {
                m_mouseDown = true;
                PointerDown(0, toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            // Motion with no button held is mere hovering and is dropped.
            if (event.motion.which != SDL_TOUCH_MOUSEID && m_mouseDown)
                m_input.PointerMove(0, toScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            // Needs a press seen earlier, so a stray release does not lift finger 0.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT && m_mouseDown)
            {
                m_mouseDown = false;
                PointerUp(0, toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        {
            // Touch coordinates are fractions of the window; finger ids above the mouse's 0.
            int windowWidth = 0;
            int windowHeight = 0;
            // Window size is in the same units as mouse coordinates, so toScreen serves both: 0.5
            // across an 800 wide window is 400.
            SDL_GetWindowSize(m_window.Window(), &windowWidth, &windowHeight);
            const Platform::Vector2 point = toScreen(event.tfinger.x * static_cast<float>(windowWidth),
                                                     event.tfinger.y * static_cast<float>(windowHeight));
            // The remainder is taken while the id is still 64-bit, so the cast to int cannot
            // overflow; id 2345 becomes finger 346.
            const int finger = 1 + static_cast<int>(event.tfinger.fingerId % 1000);
            if (event.type == SDL_FINGERDOWN)
                PointerDown(finger, point);
            else if (event.type == SDL_FINGERMOTION)
                m_input.PointerMove(finger, point);
            else
                PointerUp(finger, point);
            break;
        }
        case SDL_KEYDOWN:
            // Auto-repeats are skipped, so a held key counts as one press.
            if (event.key.repeat == 0)
                if (const Platform::KeyCode key = ToKey(event.key.keysym.sym); key != Platform::KeyCode::None)
                    KeyDown(key);
            break;
        case SDL_KEYUP:
            if (const Platform::KeyCode key = ToKey(event.key.keysym.sym); key != Platform::KeyCode::None)
                m_input.KeyUp(key);
            break;
        case SDL_TEXTINPUT:
            // The text lies inside the local event, which the next poll overwrites.
            m_input.TextInput(event.text.text);
            break;
        default:
            break;
        }
    }
}

}  // namespace OrbBurst
