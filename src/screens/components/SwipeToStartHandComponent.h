#pragma once

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"

namespace Game::Cannon
{
class IMainCannonLocator;
}

namespace UI::Components
{

/// The hint hand of the start prompt, kept under the cannon: the cannon's world x from -0.5 to 0.5 maps
/// to 0..330 canvas units of the hand's anchored x.
class SwipeToStartHandComponent final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr float TravelWidth = 330.0f;  // canvas units

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    void Update() override;

private:
    // Optional: before the cannon manager exists there is no cannon to follow, and the hand stays.
    Game::Cannon::IMainCannonLocator* cannonManager = nullptr;
};

}  // namespace UI::Components
