/*
 * Arranges the boosters offered before a level and lets the player leave the offer exactly once
 * per opening. Creation binds the prompt and sorts the buttons. Each opening sets isOffered and
 * hooks the skip button to Skip, which clears the flag, runs the OnClosed callback and closes the
 * screen. Closing unhooks the button, and destruction releases the prompt.
 */
#include "src/screens/hud/panels/BoosterLevelStartPanel.h"

#include "src/screens/hud/panels/BoosterDownButton.h"
#include "src/screens/hud/panels/BoosterLevelStartButton.h"
#include "src/screens/hud/panels/IBoosterStarter.h"

#include "src/core/config/ICurrentTheme.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"

namespace UI::Panels
{

void BoosterLevelStartPanel::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).InjectOptional(themeManager).InjectOptional(boostersManager);
}

void BoosterLevelStartPanel::OnCreated()
{
    prompt.Bind(*signalHub, themeManager, swipeToStartText.Get(), translator.Get());
    ArrangeBoosterButtons();
}

// The configured order decides the buttons' order; types without a button, and buttons of types not
// configured, stay out.
void BoosterLevelStartPanel::ArrangeBoosterButtons()
{
    for (const Platform::WeakRef<BoosterLevelStartButton>& button : boosterButtons)
        if (BoosterLevelStartButton* target = button.Get())
            target->GetSceneObject().SetActive(false);
    if (boostersManager == nullptr)
        return;
    const std::vector<BoostersType> offered = boostersManager->GetOfferedBoosters();
    // With {Shield, SplitBullets} configured, the Shield button gets index 0 and the SplitBullets
    // button index 1. A type without a button leaves its index unused, and a second button of the
    // same type stays hidden because the search stops at the first match.
    for (std::size_t i = 0; i < offered.size(); ++i)
        for (const Platform::WeakRef<BoosterLevelStartButton>& button : boosterButtons)
        {
            BoosterLevelStartButton* target = button.Get();
            if (target == nullptr || target->BoosterType() != offered[i])
                continue;
            target->GetSceneObject().SetSiblingIndex(static_cast<int>(i));
            target->GetSceneObject().SetActive(true);
            break;
        }
}

void BoosterLevelStartPanel::OnOpening()
{
    isOffered = true;
    // Registered under this, so OnClosing can remove it; otherwise every reopening would add
    // another listener.
    if (BoosterDownButton* skip = skipButton.Get())
        skip->OnClick.AddListener([this] { Skip(); }, this);
}

void BoosterLevelStartPanel::OnClosing()
{
    if (BoosterDownButton* skip = skipButton.Get())
        skip->OnClick.RemoveListeners(this);
}

void BoosterLevelStartPanel::OnDestroyed() { prompt.Release(); }

void BoosterLevelStartPanel::Skip()
{
    if (!isOffered)
        return;
    // Cleared before the callback runs, so a callback that leads back here finds the offer already
    // taken.
    isOffered = false;
    if (Properties != nullptr && Properties->OnClosed)
        Properties->OnClosed();
    UI_Close();
}

}  // namespace UI::Panels
