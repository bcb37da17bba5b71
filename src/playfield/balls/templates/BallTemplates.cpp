#include "src/frameworks/injection/AutoInjector.h"
#include "src/playfield/balls/templates/BallTemplates.h"

#include "src/playfield/balls/BallBounceController.h"
#include "src/playfield/balls/BallController.h"
#include "src/playfield/balls/BallHitController.h"
#include "src/playfield/balls/BallShadow.h"
#include "src/playfield/balls/BallView.h"
#include "src/playfield/balls/PowerUpBallView.h"
#include "src/playfield/balls/templates/BallPictures.h"

#include "src/core/camera/CameraPositionController.h"
#include "src/core/config/Constants.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/CollisionLayerTable.h"
#include "platform/physics/ContactWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game::Ball
{

namespace
{
// The view scales a ball by 512 / the disc's width x the level's size, and the disc fills its picture,
// so a ball's world radius is DiscRadius (2.56) x its size: 0.22 x 2.56 = 0.563 at level 0 and
// 0.66 x 2.56 = 1.690 at level 3, which the camera's play area leaves room for.
static_assert(BallPictures::DiscRadius * BallView::BallSizeL3 <= Environment::CameraPositionController::LargestBallRadius);
// A power-up ball grows from 0.44 to 1.1 as it empties: 0.66 to 1.65 units of radius.
static_assert(BallPictures::PowerUpRadius * 1.1f <= Environment::CameraPositionController::LargestBallRadius);

int BallLayer()
{
    if (const int layer = Platform::CollisionLayerTable::FindLayer(Config::Constants::Layers::BALL); layer >= 0)
        return layer;
    Platform::Log::Warning("[BallTemplates] The collision layer \"Ball\" is missing; balls stay on the default layer");
    return 0;
}

Platform::SpriteRenderer& AddSprite(Platform::SceneObject& object, Platform::SpriteShape::Ref picture, const char* layer)
{
    auto& renderer = object.AddComponent<Platform::SpriteRenderer>(std::move(picture));
    renderer.SetSortingLayerName(layer);
    return renderer;
}

/// The parts both kinds share: the root's components wired together, the trigger and the shadow.
template <class TView>
TView& BuildBallRoot(Platform::SceneObject& root, float colliderRadius, Platform::SpriteShape::Ref shadowPicture)
{
    root.SetLayer(BallLayer());
    // Pooled instances are made at run time, so they inject themselves from the project container.
    root.AddComponent<Kestrane::InjectionFramework::AutoInjector>();
    auto& controller = root.AddComponent<BallController>();
    auto& bounce = root.AddComponent<BallBounceController>();
    auto& hits = root.AddComponent<BallHitController>();
    auto& collider = root.AddComponent<Platform::CircleCollider>();
    collider.SetRadius(colliderRadius);
    auto& view = root.AddComponent<TView>();

    controller.View = &view;
    controller.BallHitController = &hits;
    controller.BounceController = &bounce;
    bounce.CircleCollider2D = &collider;
    hits.View = &view;
    view.CircleCollider2D = &collider;

    Platform::SceneObject& shadowObject = root.CreateChild("Shadow");
    auto& shadow = shadowObject.AddComponent<BallShadow>();
    shadow.CircleCollider2D = &collider;
    shadow.SpriteRenderer = &AddSprite(shadowObject, std::move(shadowPicture), BallTemplates::ShadowSortingLayer);
    // Clear until the first frame places it, so a fresh ball never flashes a shadow at its own centre.
    shadow.SpriteRenderer->SetColor(Platform::Color::Clear());
    return view;
}

struct Pictures
{
    Platform::SpriteShape::Ref Disc = BallPictures::Disc();
    Platform::SpriteShape::Ref Gloss = BallPictures::DiscGloss();
    Platform::SpriteShape::Ref Shadow = BallPictures::Shadow();
    std::vector<Platform::SpriteShape::Ref> PowerUp = BallPictures::PowerUpStages();
};

void BuildBall(Platform::SceneObject& root, const Pictures& pictures)
{
    BallView& view = BuildBallRoot<BallView>(root, BallPictures::DiscRadius, pictures.Shadow);
    Platform::SceneObject& disc = root.CreateChild("Disc");
    view.SpriteRenderer = &AddSprite(disc, pictures.Disc, BallTemplates::SortingLayer);
    view.SpriteRendererExtra = &AddSprite(disc.CreateChild("Gloss"), pictures.Gloss, BallTemplates::SortingLayer);

    auto& label = root.CreateChild("Label").AddComponent<Platform::WorldText>();
    label.SetSortingLayerName(BallTemplates::SortingLayer);
    label.SetFace(Platform::FontFace::Bold);
    label.SetAlignment(Platform::TextAlign::Center);
    label.SetFontSize(BallTemplates::LabelFontSize);
    label.SetColor(Platform::Color::White());
    view.Label = &label;
}

void BuildPowerUpBall(Platform::SceneObject& root, const Pictures& pictures)
{
    PowerUpBallView& view = BuildBallRoot<PowerUpBallView>(root, BallPictures::PowerUpRadius, pictures.Shadow);
    Platform::SceneObject& picture = root.CreateChild("Picture");
    view.SpriteRenderer = &AddSprite(picture, pictures.PowerUp.front(), BallTemplates::SortingLayer);
    view.Sprites = pictures.PowerUp;
}
}  // namespace

void BallTemplates::Register(Platform::Resources& resources)
{
    // Drawn once and shared by every instance: pictures are immutable once shared.
    auto pictures = std::make_shared<const Pictures>();
    resources.RegisterTemplate(BallPath, [pictures](Platform::SceneObject& root) { BuildBall(root, *pictures); });
    resources.RegisterTemplate(PowerUpBallPath,
                               [pictures](Platform::SceneObject& root) { BuildPowerUpBall(root, *pictures); });
}

}  // namespace Game::Ball
