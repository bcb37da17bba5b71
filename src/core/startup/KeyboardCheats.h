#pragma once

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"

namespace Game::GameStates
{
class GameStateManager;
}

namespace Game
{

/// The developer keyboard: drives power-ups, upgrades, a missile, pause and level skips from a desktop
/// keyboard. It exists only when the game runs with --dev-keys.
class KeyboardCheats final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Update() override;

private:
    GameStates::GameStateManager* gameStateManager = nullptr;
};

}  // namespace Game
