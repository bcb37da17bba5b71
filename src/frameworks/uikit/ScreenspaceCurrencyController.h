#pragma once

#include "src/frameworks/uikit/ScreenspaceCurrencyScreen.h"
#include "src/frameworks/util/SingletonMB.h"

#include "platform/core/Math.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/Promise.h"

#include <string>

namespace Pelacor::Optimisation::Kitloom::Modules::ScreenspaceCurrency
{

/// The scene's one way into the flying-coin effect, reached through `Instance()`.
class ScreenspaceCurrencyController final : public ::Kitloom::Assembly::Tools::SingletonMB<ScreenspaceCurrencyController>
{
public:
    /// Screen points in pixels; z is ignored. A controller without a screen is a setup error (throws).
    Platform::Promise Play(int amount, std::string sprite, Platform::Vector3 uiScreenPosition, Platform::Vector3 uiScreenEndPosition);

    ScreenspaceCurrencyScreen* GetScreenspaceCurrencyScreen() const { return screenspaceCurrencyScreen.Get(); }
    void SetScreenspaceCurrencyScreen(ScreenspaceCurrencyScreen* screen) { screenspaceCurrencyScreen = screen; }

    void Start() override;

protected:
    void OnDestroySpecific() override;

private:
    Platform::WeakRef<ScreenspaceCurrencyScreen> screenspaceCurrencyScreen;
    Platform::WeakRef<ScreenspaceCurrencyScreen> listenedScreen;  // the screen Start subscribed to
};

}  // namespace Pelacor::Optimisation::Kitloom::Modules::ScreenspaceCurrency
