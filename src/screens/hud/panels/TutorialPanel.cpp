/*
 * Subscribes to the upgrade signal on opening; the first upgrade ends the subscription and then
 * closes the panel.
 */
#include "src/screens/hud/panels/TutorialPanel.h"

#include "src/core/data/UpgradeType.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/WalletSignals.h"

namespace UI::Panels
{

void TutorialPanel::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) { fields.Inject(signalHub); }

void TutorialPanel::OnOpened()
{
    signalHub->Get<Game::Signals::UpgradedSignal>().AddListener(this, [this](Game::Data::UpgradeType, int, int) {
        // Comes before UI_Close so that a further upgrade cannot close the panel a second time.
        signalHub->RemoveAllListeners(this);
        UI_Close();
    });
}

}  // namespace UI::Panels
