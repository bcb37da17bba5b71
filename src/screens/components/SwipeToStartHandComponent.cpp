/*
 * Slides its own object sideways to follow the main cannon, asking for the cannon's transform
 * afresh in each Update; with no cannon the object stays where it is.
 */
#include "src/screens/components/SwipeToStartHandComponent.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/playfield/cannon/IMainCannonLocator.h"

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace UI::Components
{

void SwipeToStartHandComponent::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.InjectOptional(cannonManager);
}

void SwipeToStartHandComponent::Update()
{
    if (cannonManager == nullptr)
        return;
    const Platform::Transform* cannon = cannonManager->GetMainCannonTransform();
    if (cannon == nullptr)
        return;
    // A cannon at x 0.25 gives 0.75, so 247.5 units; past either end the hand stops.
    const float share = Platform::Mathf::Clamp01(cannon->GetPosition().x + 0.5f);
    Platform::UI::RectTransform::Ensure(GetSceneObject()).SetAnchoredPosition({TravelWidth * share, 0.0f});
}

}  // namespace UI::Components
