/*
 * Works out afresh on each call whether boosters may be offered: the early refusals come first,
 * then either way of paying is enough.
 */
#include "src/core/gameflow/BoosterOfferGate.h"

#include "src/core/config/BoostersConfig.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/data/InventorySuperData.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/gameflow/TutorialManager.h"
#include "src/core/levels/LevelManager.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Runtime.h"
#include "platform/publisher/PublisherService.h"

namespace Game::Boosters
{

void BoosterOfferGate::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    // The tutorial manager alone may stay null; the other three are used without a null test, so
    // they must be injected before the first query.
    fields.Inject(remoteConfigsManager).Inject(levelManager).Inject(playerDataManager).InjectOptional(tutorialManager);
}

bool BoosterOfferGate::CanOfferBoosters() const
{
    if (tutorialManager != nullptr && (tutorialManager->IsFirstStart() || tutorialManager->IsActive()))
        return false;
    const Config::BoostersConfig& config = remoteConfigsManager->BoostersConfig();
    // The level bound is inclusive: with LevelToShow at 5, level 4 is refused and level 5 passes.
    if (!config.BoostersEnabled || levelManager->GetCurrentLevelNum() < config.LevelToShow)
        return false;
    const Platform::PublisherService* publisher = Platform::Runtime::Current().TryGetService<Platform::PublisherService>();
    if (publisher != nullptr && publisher->IsRewardedVideoAvailable())
        return true;
    // Also reached when there is no publisher service, so a held ticket is enough by itself.
    return playerDataManager->Get<Data::InventorySuperData>().Get(Data::InventoryType::Skipits) > 0.0;
}

}  // namespace Game::Boosters
