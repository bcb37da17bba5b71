/*
 * Builds the scene objects behind the drops and registers one builder for each path with the
 * resources. Register makes the pictures first and lets the builder lambdas hold on to them, so a
 * new instance takes references instead of drawing shapes again. Each builder goes through
 * BuildDrop, which prepares the root with layer, scale, trigger and drop component, and then hangs
 * the sprites on child objects. Coins, power-ups and energy cells also get component fields filled
 * in, since their look or behaviour varies beyond the drop class itself.
 */
#include "src/playfield/drops/DropTemplates.h"

#include "src/playfield/drops/CoinDrop.h"
#include "src/playfield/drops/CoinView.h"
#include "src/playfield/drops/CupDrop.h"
#include "src/playfield/drops/DiamondDrop.h"
#include "src/playfield/drops/DropManager.h"
#include "src/playfield/drops/DropSprites.h"
#include "src/playfield/drops/GenericDrop.h"
#include "src/playfield/drops/PowerUpDrop.h"
#include "src/playfield/drops/StarDrop.h"

#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/CollisionLayerTable.h"
#include "platform/physics/ContactWorld.h"
#include "platform/render/SpriteRenderer.h"

#include <memory>
#include <optional>
#include <string>

namespace Game::Drops
{
namespace
{

// Every drop is built at the scale the drop manager restores before pooling.
constexpr float DropScale = 0.44f;
constexpr int PowerUpSortingOrder = 1;  // capsules over the coins they fall among
constexpr int EnergyCellAllocateCount = 8;

int DropLayer()
{
    const int layer = Platform::CollisionLayerTable::FindLayer(DropTemplates::DropLayerName);
    // A negative index counts as "no such layer"; falling back to 0 keeps SetLayer from getting a
    // negative number.
    return layer >= 0 ? layer : 0;
}

/// The root every drop shares: its scale, its trigger on the drop layer and its drop component.
template <class TDrop>
TDrop& BuildDrop(Platform::SceneObject& root, float colliderRadius)
{
    root.SetLayer(DropLayer());
    root.GetTransform().SetLocalScale({DropScale, DropScale, DropScale});
    Platform::CircleCollider& collider = root.AddComponent<Platform::CircleCollider>();
    collider.SetRadius(colliderRadius);
    TDrop& drop = root.AddComponent<TDrop>();
    // A plain pointer is enough here, as collider and drop are components of the same root.
    drop.CircleCollider2D = &collider;
    return drop;
}

// Puts the sprite on a child of its own and returns the renderer, so that a builder can keep its
// address and swap the picture later. The sorting order ranks sprites within the one sorting layer
// all drops share.
Platform::SpriteRenderer& AddSprite(Platform::SceneObject& parent, const char* name, Platform::SpriteShape::Ref sprite,
                                    int sortingOrder = 0)
{
    Platform::SceneObject& child = parent.CreateChild(name);
    Platform::SpriteRenderer& renderer = child.AddComponent<Platform::SpriteRenderer>(std::move(sprite));
    renderer.SetSortingLayerName(DropTemplates::SortingLayerName);
    renderer.SetSortingOrder(sortingOrder);
    return renderer;
}

// Picture pixels to the object's units.
constexpr float Units(float pixels) { return pixels / 100.0f; }

// The member initialisers draw the pictures, so constructing one of these draws the whole set.
// Create it once and pass it by reference.
struct CoinPictures
{
    Platform::SpriteShape::Ref Coin1 = DropSprites::Coin1();
    Platform::SpriteShape::Ref Coin2 = DropSprites::Coin2();
    Platform::SpriteShape::Ref Coin5 = DropSprites::Coin5();
    Platform::SpriteShape::Ref Coin10 = DropSprites::Coin10();
    Platform::SpriteShape::Ref Gem = DropSprites::Gem();
};

struct PowerUpPictures
{
    Platform::SpriteShape::Ref CoinPack = DropSprites::PowerUp(PowerUps::PowerUpType::CoinPack);
    Platform::SpriteShape::Ref ExtraCannon = DropSprites::PowerUp(PowerUps::PowerUpType::ExtraCannon);
    Platform::SpriteShape::Ref GhostCannon = DropSprites::PowerUp(PowerUps::PowerUpType::GhostCannon);
    Platform::SpriteShape::Ref Freeze = DropSprites::PowerUp(PowerUps::PowerUpType::Freeze);
    Platform::SpriteShape::Ref SplitBullets = DropSprites::PowerUp(PowerUps::PowerUpType::SplitBullets);
    Platform::SpriteShape::Ref WeaponSpeedUp = DropSprites::PowerUp(PowerUps::PowerUpType::WeaponSpeedUp);
};

void BuildCoin(Platform::SceneObject& root, const CoinPictures& pictures)
{
    // 60 pixels become a radius of 0.6, in the same units as the picture. The trigger stays this
    // size when the gem is shown instead.
    CoinDrop& drop = BuildDrop<CoinDrop>(root, Units(DropSprites::CoinRadius));
    Platform::SceneObject& view = root.CreateChild("CoinView");
    CoinView& coinView = view.AddComponent<CoinView>();
    coinView.coinRenderer = &AddSprite(view, "Coin", pictures.Coin1);
    coinView.gemRenderer = &AddSprite(view, "Gem", pictures.Gem);
    // Coin and gem are siblings under the view; with the gem off, a fresh instance shows only the
    // one-coin picture.
    coinView.gemRenderer->SetEnabled(false);
    coinView.coin1 = pictures.Coin1;
    coinView.coin2 = pictures.Coin2;
    coinView.coin5 = pictures.Coin5;
    coinView.coin10 = pictures.Coin10;
    drop.CoinView = &coinView;
}

void BuildPowerUp(Platform::SceneObject& root, const PowerUpPictures& pictures)
{
    // 1.8 * 0.3 gives a radius of 0.54, well inside the picture's half width of 0.9, because the
    // square picture also holds the glow around the capsule.
    PowerUpDrop& drop = BuildDrop<PowerUpDrop>(root, Units(DropSprites::PowerUpWidth) * 0.3f);
    // The coin pack picture matches the drop's default PowerUpType; PowerUpDrop::Init replaces it
    // once the real type is set.
    drop.SpriteRenderer = &AddSprite(root, "Capsule", pictures.CoinPack, PowerUpSortingOrder);
    drop.CoinPackSprite = pictures.CoinPack;
    drop.ExtraCannonSprite = pictures.ExtraCannon;
    drop.GhostCannonSprite = pictures.GhostCannon;
    drop.FreezeSprite = pictures.Freeze;
    drop.SplitBulletsSprite = pictures.SplitBullets;
    drop.WeaponSpeedUp = pictures.WeaponSpeedUp;
}

// Charge cells land often and go fast: a short life that starts when they first touch the ground.
void BuildEnergyCell(Platform::SceneObject& root, const Platform::SpriteShape::Ref& picture)
{
    // 1.2 * 0.4 gives a radius of 0.48, a little inside the picture's half width of 0.6.
    GenericDrop& drop = BuildDrop<GenericDrop>(root, Units(DropSprites::EnergyCellSize) * 0.4f);
    drop.Id = DropTemplates::EnergyCellId;
    drop.Mode = PickUpMode::MoveToChargeBar;
    drop.AllocateCount = EnergyCellAllocateCount;
    // The other values count only with OverrideDefaults on. The 4 seconds include the 1-second
    // blink, so a cell lies steady for 3 seconds after its first bounce.
    drop.Lifetime = {.OverrideDefaults = true, .DestroyByEarth = true, .TotalDuration = 4.0f, .DelayBeforeFade = 1.0f};
    AddSprite(root, "Cell", picture);
}

}  // namespace

void DropTemplates::Register(Platform::Resources& resources)
{
    // Pictures are made once and shared by every instance.
    auto coins = std::make_shared<const CoinPictures>();
    auto powerUps = std::make_shared<const PowerUpPictures>();
    Platform::SpriteShape::Ref diamond = DropSprites::Diamond();
    Platform::SpriteShape::Ref star = DropSprites::Star();
    Platform::SpriteShape::Ref cup = DropSprites::Cup();
    Platform::SpriteShape::Ref cell = DropSprites::EnergyCell();

    // The lambda copies the shared_ptr and so keeps the pictures alive; a reference to the local
    // would dangle once Register returns.
    resources.RegisterTemplate(DropManager::CoinDropPath, [coins](Platform::SceneObject& root) { BuildCoin(root, *coins); });
    resources.RegisterTemplate(DropManager::DiamondDropPath, [diamond](Platform::SceneObject& root) {
        // 1.4 * 0.4 gives a radius of 0.56 against a half width of 0.7.
        BuildDrop<DiamondDrop>(root, Units(DropSprites::DiamondSize) * 0.4f);
        AddSprite(root, "Diamond", diamond);
    });
    resources.RegisterTemplate(DropManager::PowerUpDropPath,
                               [powerUps](Platform::SceneObject& root) { BuildPowerUp(root, *powerUps); });
    resources.RegisterTemplate(DropManager::StarDropPath, [star](Platform::SceneObject& root) {
        // The star's full radius is used without a factor: 64 pixels give 0.64.
        BuildDrop<StarDrop>(root, Units(DropSprites::StarRadius));
        AddSprite(root, "Star", star);
    });
    resources.RegisterTemplate(DropManager::CupDropPath, [cup](Platform::SceneObject& root) {
        // 1.5 * 0.42 gives a radius of 0.63 against a half width of 0.75.
        BuildDrop<CupDrop>(root, Units(DropSprites::CupSize) * 0.42f);
        AddSprite(root, "Cup", cup);
    });
    resources.RegisterTemplate(EnergyCellPath, [cell](Platform::SceneObject& root) { BuildEnergyCell(root, cell); });
}

}  // namespace Game::Drops
