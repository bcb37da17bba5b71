/*
 * Registers the menu panels' templates and then the play panels' in the same Resources.
 */
#include "src/screens/hud/panels/PanelTemplates.h"

#include "src/screens/hud/panels/MenuPanelTemplates.h"
#include "src/screens/hud/panels/PlayPanelTemplates.h"

namespace UI::Panels
{

void PanelTemplates::Register(Platform::Resources& resources)
{
    MenuPanelTemplates::Register(resources);
    PlayPanelTemplates::Register(resources);
}

}  // namespace UI::Panels
