#pragma once

#include "src/screens/hud/panels/BoostersType.h"

#include "src/screens/components/RVButton.h"

#include "platform/core/WeakRef.h"

namespace Game::Ads
{
class GameAdsManager;
}

namespace UI::Panels
{

class BoosterLevelStartPanel;
class IBoosterStarter;

/// One booster of the offer: a watched video starts the booster, and the level starts whether or not the
/// video was watched.
class BoosterLevelStartButton final : public UI::Components::RVButton
{
public:
    // Set on the template.
    BoostersType boosterType = BoostersType::SplitBullets;
    Platform::WeakRef<BoosterLevelStartPanel> panel;

    BoostersType BoosterType() const { return boosterType; }

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void OnRVButtonClicked() override;

private:
    void OnVideoFinished(bool isWatched);

    Game::Ads::GameAdsManager* gameAdsManager = nullptr;
    // Optional: without the booster service a watched video starts nothing.
    IBoosterStarter* boostersManager = nullptr;
};

}  // namespace UI::Panels
