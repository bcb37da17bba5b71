/*
 * Turns each theme announcement into a palette and hands it to the ThemedParts below this object.
 * The signal hub has to be injected before Awake runs, since Awake subscribes through it and
 * leaves the default palette in place without one. Both Paint overloads end in the palette one,
 * which also keeps the colours for parts enabled later.
 */
#include "src/core/camera/EnvironmentThemePainter.h"

#include "src/core/camera/ThemedParts.h"
#include "src/core/config/ThemeInfo.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/catalogue/ThemeSignals.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace Game::Environment
{

void EnvironmentThemePainter::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub);
}

void EnvironmentThemePainter::Awake()
{
    if (signalHub == nullptr)
    {
        Platform::Log::Warning("EnvironmentThemePainter on " + GetSceneObject().GetName() +
                               " has no signal hub; it keeps its default colours");
        return;
    }
    // From the wake rather than the enabling: a hidden environment must still show the right theme when
    // it comes back.
    listeners.Listen<Signals::ChangeThemeSignal>(*signalHub, [this](ThemeInfo* theme) {
        if (theme != nullptr)
            Paint(*theme);
    });
}

void EnvironmentThemePainter::OnDestroy() { listeners.Release(); }

void EnvironmentThemePainter::Paint(const ThemeInfo& theme) { Paint(EnvironmentPalette::FromTheme(theme)); }

void EnvironmentThemePainter::Paint(const EnvironmentPalette& next)
{
    // Stored as well as applied: ThemedParts::OnEnable reads it through Palette() for pieces
    // created between two announcements.
    palette = next;
    partsScratch.clear();
    GetSceneObject().GetComponentsInChildren(partsScratch, true);
    for (ThemedParts* parts : partsScratch)
        parts->Paint(palette);
    // These are raw pointers, so they are dropped before any part can be destroyed; clearing keeps
    // the vector's capacity for the next repaint.
    partsScratch.clear();
}

}  // namespace Game::Environment
