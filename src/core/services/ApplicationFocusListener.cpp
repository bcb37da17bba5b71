#include "src/core/services/ApplicationFocusListener.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/AppSignals.h"

namespace Game::Pause
{

void ApplicationFocusListener::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub);
}

void ApplicationFocusListener::OnApplicationFocus(bool hasFocus)
{
    // Focus can change while the project installer is still starting up; nobody listens yet.
    if (signalHub != nullptr)
        signalHub->Get<Signals::ApplicationFocusStatusChangedSignal>().Dispatch(hasFocus);
}

}  // namespace Game::Pause
