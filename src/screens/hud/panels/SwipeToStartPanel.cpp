/*
 * Passes its injected services and template references to a StartPrompt on creation and drops the
 * prompt's listeners on destruction.
 */
#include "src/screens/hud/panels/SwipeToStartPanel.h"

#include "src/core/config/ICurrentTheme.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"

#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

namespace UI::Panels
{

void SwipeToStartPanel::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).InjectOptional(themeManager);
}

// Injection must have run by now: signalHub is dereferenced unchecked, while themeManager may be
// null.
void SwipeToStartPanel::OnCreated() { prompt.Bind(*signalHub, themeManager, labelText.Get(), translator.Get()); }

void SwipeToStartPanel::OnDestroyed() { prompt.Release(); }

}  // namespace UI::Panels
