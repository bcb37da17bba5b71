/*
 * Starts a ball on a pooled object by copying its model and passing the copy's address to view and
 * hit resolver.
 */
#include "src/playfield/balls/ABallController.h"

#include "src/playfield/balls/ABallView.h"
#include "src/playfield/balls/BallHitController.h"

namespace Game::Ball
{

void ABallController::Init(const BallModel& newModel, std::int32_t order)
{
    model = newModel;
    if (View != nullptr)
        View->Init(&model, order);
    if (BallHitController != nullptr)
        BallHitController->Init(&model);
}

}  // namespace Game::Ball
