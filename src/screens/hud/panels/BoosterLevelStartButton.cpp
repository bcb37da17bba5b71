/*
 * Offers a booster in return for a rewarded video. A click plays the base button's sound and
 * requests the video; its result comes back through a callback, which starts the booster if the
 * video was watched and then skips the offer panel.
 */
#include "src/screens/hud/panels/BoosterLevelStartButton.h"

#include "src/screens/hud/panels/BoosterLevelStartPanel.h"
#include "src/screens/hud/panels/IBoosterStarter.h"

#include "src/core/services/GameAdsManager.h"
#include "src/frameworks/injection/InjectionFields.h"

#include <string>

namespace UI::Panels
{

void BoosterLevelStartButton::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(gameAdsManager).InjectOptional(boostersManager);
    RVButton::DeclareInjections(fields);
}

void BoosterLevelStartButton::OnRVButtonClicked()
{
    RVButton::OnRVButtonClicked();  // the "Button" sound
    // The placement names the booster type, so each type reports under its own: a type named X
    // gives BoosterX.
    const std::string placement = "Booster" + std::string(BoostersTypeName(boosterType));
    // The video may end after the offer, or this button, has gone.
    Platform::WeakRef<BoosterLevelStartButton> self(this);
    gameAdsManager->TryShowRewardedVideo(
        [self](bool isWatched) {
            if (BoosterLevelStartButton* button = self.Get())
                button->OnVideoFinished(isWatched);
        },
        placement);
}

void BoosterLevelStartButton::OnVideoFinished(bool isWatched)
{
    if (isWatched && boostersManager != nullptr)
        boostersManager->StartBooster(boosterType);
    // Runs for an unwatched video too, so the offer does not stay open after either result.
    if (BoosterLevelStartPanel* offer = panel.Get())
        offer->Skip();
}

}  // namespace UI::Panels
