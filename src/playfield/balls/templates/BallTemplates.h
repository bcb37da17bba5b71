#pragma once

namespace Platform
{
class Resources;
}

namespace Game::Ball
{

/// The builders of the two ball templates every theme shares; the views paint themselves from the theme
/// on show. Both have the same shape:
///
///     Ball (layer "Ball"): BallController, BallBounceController, BallHitController, CircleCollider (the
///                          ball's one trigger), the view (BallView or PowerUpBallView)
///       Disc / Picture     the disc (with a child "Gloss", the overlay) or the power-up picture
///       Label              the number (normal balls only)
///       Shadow             BallShadow with its picture, on the "Default" sorting layer so it lies under
///                          every ball
class BallTemplates final
{
public:
    BallTemplates() = delete;

    static constexpr const char* BallPath = "Balls/Ball";
    static constexpr const char* PowerUpBallPath = "Balls/PowerUpBall";
    static constexpr const char* SortingLayer = "Balls";
    static constexpr const char* ShadowSortingLayer = "Default";
    /// Em height of the number in the ball object's units (a disc is 5.12 of them across).
    static constexpr float LabelFontSize = 1.4f;

    static void Register(Platform::Resources& resources);
};

}  // namespace Game::Ball
