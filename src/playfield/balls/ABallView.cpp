/*
 * Works out a ball's radius in the world from its contact circle, or 0 without one.
 */
#include "src/playfield/balls/ABallView.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider.h"

namespace Game::Ball
{

float ABallView::GetScaledRadius() const
{
    if (CircleCollider2D == nullptr)
        return 0.0f;
    // A circle of 0.5 at scale 2 gives 1.
    return CircleCollider2D->GetRadius() * CircleCollider2D->GetTransform().GetLossyScale().x;
}

}  // namespace Game::Ball
