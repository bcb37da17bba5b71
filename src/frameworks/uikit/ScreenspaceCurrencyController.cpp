#include "src/frameworks/uikit/ScreenspaceCurrencyController.h"

#include "platform/core/SceneObject.h"

#include <stdexcept>

namespace Pelacor::Optimisation::Kitloom::Modules::ScreenspaceCurrency
{

Platform::Promise ScreenspaceCurrencyController::Play(int amount, std::string sprite, Platform::Vector3 uiScreenPosition,
                                                      Platform::Vector3 uiScreenEndPosition)
{
    ScreenspaceCurrencyScreen* screen = screenspaceCurrencyScreen.Get();
    if (screen == nullptr)
        throw std::logic_error("ScreenspaceCurrencyController on '" + GetSceneObject().GetName() + "' has no screen");
    return screen->Play(amount, std::move(sprite), {uiScreenPosition.x, uiScreenPosition.y, 0.0f},
                        {uiScreenEndPosition.x, uiScreenEndPosition.y, 0.0f});
}

void ScreenspaceCurrencyController::Start()
{
    // The controller has no reaction of its own to coins; it takes part in the screen's events like the
    // screens that use it, so the screen always has its controller among its listeners.
    ScreenspaceCurrencyScreen* screen = screenspaceCurrencyScreen.Get();
    if (screen == nullptr)
        return;
    screen->Spawn.AddListener([] {}, this);
    screen->Remove.AddListener([] {}, this);
    listenedScreen = screen;
}

void ScreenspaceCurrencyController::OnDestroySpecific()
{
    if (ScreenspaceCurrencyScreen* screen = listenedScreen.Get())
    {
        screen->Spawn.RemoveListeners(this);
        screen->Remove.RemoveListeners(this);
    }
}

}  // namespace Pelacor::Optimisation::Kitloom::Modules::ScreenspaceCurrency
