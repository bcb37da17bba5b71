#include "src/core/services/ApplicationPauseListener.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/AppSignals.h"

namespace Game::Pause
{

void ApplicationPauseListener::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub);
}

void ApplicationPauseListener::OnApplicationPause(bool paused)
{
    // The window can be minimised while the project installer is still starting up; nobody listens yet.
    if (signalHub != nullptr)
        signalHub->Get<Signals::ApplicationPauseStatusChangedSignal>().Dispatch(paused);
}

}  // namespace Game::Pause
