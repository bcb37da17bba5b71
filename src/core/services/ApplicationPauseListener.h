#pragma once

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"

namespace Kestrane::SignalHub
{
class SignalHub;
}

namespace Game::Pause
{

/// Turns the engine's notice that the application was paused or resumed into
/// ApplicationPauseStatusChangedSignal(paused). Lives on the project installer's object for the whole run.
class ApplicationPauseListener final : public Platform::Component,
                                       public Kestrane::InjectionFramework::IInitializable,
                                       public Kestrane::InjectionFramework::IInjectable
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Init() override {}

    void OnApplicationPause(bool paused) override;

private:
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;  // injected; project-wide, outlives this
};

}  // namespace Game::Pause
