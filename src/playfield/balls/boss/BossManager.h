#pragma once

#include "src/playfield/balls/BallType.h"

#include "src/frameworks/injection/IInitializable.h"

#include "platform/core/Component.h"

namespace Platform
{
struct Template;
}

namespace Game::Ball::Boss
{

class BossInfoCollection;

/// Hands the spawner the template of each boss kind, from the catalogue in the resource store.
class BossManager final : public Platform::Component, public Kestrane::InjectionFramework::IInitializable
{
public:
    /// Loads the catalogue; a missing one is logged and every lookup then finds nothing.
    void Init() override;

    /// The template of the first entry of that kind; null for a kind the catalogue lacks (Normal, PowerUp).
    const Platform::Template* GetBossBall(Ball::BallType ballType) const;

private:
    const BossInfoCollection* _bossCollection = nullptr;  // owned by the resource store, which outlives the scene
};

}  // namespace Game::Ball::Boss
