#include "src/screens/bursts/BurstTemplates.h"

#include "src/screens/bursts/BurstEffectData.h"
#include "src/screens/bursts/BurstSprites.h"

#include "src/core/camera/OverlayCamera.h"
#include "src/playfield/drops/CoinView.h"
#include "src/playfield/drops/DropSprites.h"

#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

#include <memory>
#include <string>

namespace Game::Fx
{
namespace
{

// Root scales are what a burst restores on every reuse ("the template's scale"). The coin's matches the
// scale coins fly to the counter with, so a scattered coin and a flying one are the same size; diamonds
// and hearts fly at scale 1, so their pictures are sized on a child instead.
constexpr float CoinScale = 0.45f;
constexpr float DiamondPictureScale = 0.45f;  // 140 px: about the size of a coin
constexpr float HeartPictureScale = 0.5f;
// Freeze crystals and stars get a random -0.5 .. 0.5 added to their scale; this keeps them all visible.
constexpr float FreezeScale = 0.8f;
constexpr float FreezeStarsScale = 0.8f;

Platform::SpriteRenderer& AddSprite(Platform::SceneObject& parent, const char* name, Platform::SpriteShape::Ref sprite,
                                    float scale = 1.0f)
{
    Platform::SceneObject& child = parent.CreateChild(name);
    child.GetTransform().SetLocalScale({scale, scale, 1.0f});
    Platform::SpriteRenderer& renderer = child.AddComponent<Platform::SpriteRenderer>(std::move(sprite));
    renderer.SetSortingLayerName(BurstTemplates::SortingLayerName);
    renderer.SetSortingOrder(BurstTemplates::SortingOrder);
    return renderer;
}

struct CoinPictures
{
    Platform::SpriteShape::Ref Coin1 = Drops::DropSprites::Coin1();
    Platform::SpriteShape::Ref Coin2 = Drops::DropSprites::Coin2();
    Platform::SpriteShape::Ref Coin5 = Drops::DropSprites::Coin5();
    Platform::SpriteShape::Ref Coin10 = Drops::DropSprites::Coin10();
    Platform::SpriteShape::Ref Gem = Drops::DropSprites::Gem();
};

void BuildCoin(Platform::SceneObject& root, const CoinPictures& pictures)
{
    root.GetTransform().SetLocalScale({CoinScale, CoinScale, CoinScale});
    Platform::SceneObject& view = root.CreateChild("CoinView");
    Drops::CoinView& coinView = view.AddComponent<Drops::CoinView>();
    coinView.coinRenderer = &AddSprite(view, "Coin", pictures.Coin1);
    coinView.gemRenderer = &AddSprite(view, "Gem", pictures.Gem);
    coinView.gemRenderer->SetEnabled(false);
    coinView.coin1 = pictures.Coin1;
    coinView.coin2 = pictures.Coin2;
    coinView.coin5 = pictures.Coin5;
    coinView.coin10 = pictures.Coin10;
}

void SetUniformScale(Platform::SceneObject& root, float scale) { root.GetTransform().SetLocalScale({scale, scale, scale}); }

// Rewards fly into the HUD's counters and burst over reward screens, so only the camera that draws over
// the interface shows them. The freeze pictures stay with the play field: its stars stop with a paused
// game, and must not hang over the pause screen.
void PutOverInterface(Platform::SceneObject& root)
{
    const int layer = Environment::OverlayCamera::Layer();
    if (layer >= 0)
        root.SetLayerRecursively(layer);
}

}  // namespace

void BurstTemplates::Register(Platform::Resources& resources)
{
    // Pictures are made once and shared by every instance.
    auto coins = std::make_shared<const CoinPictures>();
    Platform::SpriteShape::Ref diamond = Drops::DropSprites::Diamond();
    Platform::SpriteShape::Ref heart = BurstSprites::Heart();
    Platform::SpriteShape::Ref snowflake = BurstSprites::Snowflake();
    Platform::SpriteShape::Ref star = BurstSprites::FrostStar();

    resources.RegisterTemplate(HeartPath, [heart](Platform::SceneObject& root) {
        AddSprite(root, "Heart", heart, HeartPictureScale);
        PutOverInterface(root);
    });
    resources.RegisterTemplate(DiamondPath, [diamond](Platform::SceneObject& root) {
        AddSprite(root, "Diamond", diamond, DiamondPictureScale);
        PutOverInterface(root);
    });
    resources.RegisterTemplate(CoinPath, [coins](Platform::SceneObject& root) {
        BuildCoin(root, *coins);
        PutOverInterface(root);
    });
    resources.RegisterTemplate(FreezePath, [snowflake](Platform::SceneObject& root) {
        SetUniformScale(root, FreezeScale);
        AddSprite(root, "Snowflake", snowflake);
    });
    resources.RegisterTemplate(FreezeStarsPath, [star](Platform::SceneObject& root) {
        SetUniformScale(root, FreezeStarsScale);
        AddSprite(root, "Star", star);
    });

    auto data = std::make_shared<BurstEffectData>();
    data->HeartTemplate = resources.LoadTemplate(HeartPath);
    data->DiamondTemplate = resources.LoadTemplate(DiamondPath);
    data->CoinTemplate = resources.LoadTemplate(CoinPath);
    data->FreezeTemplate = resources.LoadTemplate(FreezePath);
    data->FreezeStarsTemplate = resources.LoadTemplate(FreezeStarsPath);
    resources.RegisterAsset<BurstEffectData>(std::string(BurstEffectData::ResourcePath), std::move(data));
}

}  // namespace Game::Fx
