#pragma once

#include "src/core/camera/EnvironmentPalette.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"

#include "platform/core/Component.h"

#include <vector>

namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Game
{
class ThemeInfo;
}

namespace Game::Environment
{

class ThemedParts;

/// Paints the environment it sits on with the colours of the theme being applied. The theme manager
/// creates the environment and then announces the theme, so listening from the wake on catches the
/// environment's own theme; every later announcement repaints it. Until then it shows the default palette.
class EnvironmentThemePainter final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Awake() override;
    void OnDestroy() override;

    /// Every themed piece below this object, inactive ones included.
    void Paint(const ThemeInfo& theme);
    void Paint(const EnvironmentPalette& palette);
    const EnvironmentPalette& Palette() const { return palette; }

private:
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;  // injected; lives for the whole run
    EnvironmentPalette palette = EnvironmentPalette::Default();
    std::vector<ThemedParts*> partsScratch;  // reused within one Paint
    Kestrane::SignalHub::SignalScope listeners;  // last, so released first
};

}  // namespace Game::Environment
