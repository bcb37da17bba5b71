/*
 * Creates the optional project-wide objects from their templates, then binds the signal hub, the
 * clocks and the application listeners. It runs straight through, with no waits between the steps.
 */
#include "src/core/startup/ProjectInstaller.h"

#include "src/core/services/ApplicationFocusListener.h"
#include "src/core/services/ApplicationPauseListener.h"
#include "src/core/time/GameTime.h"
#include "src/core/time/TimeManager.h"
#include "src/frameworks/signals/SignalHub.h"

#include "platform/core/Runtime.h"

namespace Game
{

Platform::Routine ProjectInstaller::Setup()
{
    Platform::Runtime& runtime = Platform::Runtime::Current();
    // Either template may be null, in which case its object is left out and the bindings still go
    // ahead.
    if (FlightModeControllerTemplate != nullptr)
        runtime.Instantiate(*FlightModeControllerTemplate);
    if (PublisherServicesTemplate != nullptr)
        runtime.Instantiate(*PublisherServicesTemplate);

    FromNew<Kestrane::SignalHub::SignalHub>();
    FromNewComponent<Utils::GameTime>();
    FromNew<Utils::TimeManager>();
    FromNewComponent<Pause::ApplicationPauseListener>();
    FromNewComponent<Pause::ApplicationFocusListener>();
    // This keyword makes the function a coroutine; without it the body would have to return a
    // Routine itself.
    co_return;
}

}  // namespace Game
