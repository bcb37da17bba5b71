#pragma once

#include "src/core/services/IBoosterOfferGate.h"
#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Object.h"

namespace Game::Config
{
class RemoteConfigsManager;
}
namespace Game::Data
{
class PlayerDataManager;
}
namespace Game::Levels
{
class LevelManager;
}
namespace Game::Tutorial
{
class TutorialManager;
}

namespace Game::Boosters
{

/// The booster offer's rule: never on the first start of the game nor while the tutorial runs; otherwise
/// when boosters are switched on remotely, the current level has reached the configured one, and the
/// player can pay for a booster (a rewarded video is ready, or a skip ticket is held).
class BoosterOfferGate final : public Platform::Object,
                               public IBoosterOfferGate,
                               public Kestrane::InjectionFramework::IInjectable
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    bool CanOfferBoosters() const override;

private:
    // Injected; the scene's services outlive this gate. Without a tutorial gate there is no first start
    // and no tutorial to hold the offer back.
    Config::RemoteConfigsManager* remoteConfigsManager = nullptr;
    Levels::LevelManager* levelManager = nullptr;
    Data::PlayerDataManager* playerDataManager = nullptr;
    Tutorial::TutorialManager* tutorialManager = nullptr;
};

}  // namespace Game::Boosters
