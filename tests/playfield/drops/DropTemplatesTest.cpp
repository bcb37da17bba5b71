/*
 * Checks the drop templates by building real objects from them in a small scene. The fixture
 * registers the collision layers and the templates, loads an empty scene, and Make then turns a
 * resource path into a live object. One test walks over the drop paths and checks component,
 * layer, scale, collider and sprites; the other two call Init on a coin view and a power-up
 * capsule and look at the picture that results.
 */
#include "src/playfield/drops/DropTemplates.h"

#include "src/playfield/drops/CoinDrop.h"
#include "src/playfield/drops/CoinView.h"
#include "src/playfield/drops/CupDrop.h"
#include "src/playfield/drops/DiamondDrop.h"
#include "src/playfield/drops/DropManager.h"
#include "src/playfield/drops/GenericDrop.h"
#include "src/playfield/drops/PowerUpDrop.h"
#include "src/playfield/drops/StarDrop.h"

#include "src/frameworks/util/Extensions.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Game::Drops
{
namespace
{

struct DropTemplatesFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::Scene* scene = nullptr;

    void SetUp() override
    {
        // Sorting layers are global state that outlives a test, so they are reset before the
        // templates are registered.
        Platform::SortingLayers::Reset();
        // A layer's number is its place in this list, counted from zero: Drop is third and gets 2,
        // the number the layer check expects. Reordering the names breaks that check.
        runtime.GetResources().RegisterText("CollisionLayers", R"({"Layers": ["Default", "Ball", "Drop", "Cannon"]})");
        DropTemplates::Register(runtime.GetResources());
        // The scene's build function is empty, so the objects in it are those the tests make.
        runtime.Scenes().RegisterScene("Test", [](Platform::Scene&) {});
        scene = &runtime.Scenes().LoadScene("Test");
    }

    // The path must be registered, since the template is dereferenced right after the check.
    // EXPECT is used because the ASSERT macros of GoogleTest only work in functions that return
    // void.
    Platform::SceneObject& Make(const char* path)
    {
        const Platform::Template* source = runtime.GetResources().LoadTemplate(path);
        EXPECT_NE(source, nullptr) << path;
        return runtime.Instantiate(*source);
    }
};

TEST_F(DropTemplatesFixture, EveryDropIsATriggerOnTheDropLayerWithItsPictures)
{
    // IsKind is a function because the component type is a template argument and can't be kept as
    // a value in the table. A coin has two renderers, one for the coin and one for the gem; the
    // other drops have one.
    struct Case
    {
        const char* Path;
        std::function<bool(const Platform::SceneObject&)> IsKind;
        std::size_t Renderers;
    };
    const Case cases[] = {
        {DropManager::CoinDropPath, [](const Platform::SceneObject& o) { return o.GetComponent<CoinDrop>() != nullptr; }, 2},
        {DropManager::DiamondDropPath, [](const Platform::SceneObject& o) { return o.GetComponent<DiamondDrop>() != nullptr; }, 1},
        {DropManager::PowerUpDropPath, [](const Platform::SceneObject& o) { return o.GetComponent<PowerUpDrop>() != nullptr; }, 1},
        {DropManager::StarDropPath, [](const Platform::SceneObject& o) { return o.GetComponent<StarDrop>() != nullptr; }, 1},
        {DropManager::CupDropPath, [](const Platform::SceneObject& o) { return o.GetComponent<CupDrop>() != nullptr; }, 1},
        {DropTemplates::EnergyCellPath, [](const Platform::SceneObject& o) { return o.GetComponent<GenericDrop>() != nullptr; }, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Path);
        Platform::SceneObject& object = Make(c.Path);
        EXPECT_TRUE(c.IsKind(object));
        EXPECT_EQ(object.GetLayer(), 2);
        EXPECT_FLOAT_EQ(object.GetTransform().GetLocalScale().x, 0.44f);
        const ADrop* drop = object.GetComponent<ADrop>();
        ASSERT_NE(drop, nullptr);
        ASSERT_NE(drop->CircleCollider2D, nullptr);
        // The collider must sit on the root object itself and not on a child.
        EXPECT_EQ(&drop->CircleCollider2D->GetSceneObject(), &object);
        EXPECT_GT(drop->CircleCollider2D->GetRadius(), 0.3f);
        std::vector<Platform::SpriteRenderer*> renderers;
        object.GetComponentsInChildren(renderers, true);
        ASSERT_EQ(renderers.size(), c.Renderers);
        for (const Platform::SpriteRenderer* renderer : renderers)
        {
            EXPECT_NE(renderer->GetSprite(), nullptr);
            EXPECT_EQ(renderer->GetSortingLayerName(), DropTemplates::SortingLayerName);
        }
    }

    // The cell carries its own lifetime settings: it overrides the defaults and is destroyed by
    // the earth. The id is the one by which a generic drop request finds its pool.
    const GenericDrop& cell = *Make(DropTemplates::EnergyCellPath).GetComponent<GenericDrop>();
    EXPECT_EQ(cell.Id, "drop_BFG");
    EXPECT_EQ(cell.Mode, PickUpMode::MoveToChargeBar);
    EXPECT_TRUE(cell.Lifetime.OverrideDefaults);
    EXPECT_TRUE(cell.Lifetime.DestroyByEarth);
}

TEST_F(DropTemplatesFixture, ACoinShowsItsValue)
{
    struct Case
    {
        std::int32_t Value;
        const char* Coin;  // null: the gem shows
        int GemHex;
    };
    // Values sit at the edges of the ranges: 3 already shows the coin of 5 and 6 that of 10, so a
    // value between two coins takes the next larger picture. From 11 on the gem shows and only its
    // tint changes, after 50, after 100 and after 2500.
    const Case cases[] = {
        {1, "DropCoin1", 0},       {2, "DropCoin2", 0},       {3, "DropCoin5", 0},       {5, "DropCoin5", 0},
        {6, "DropCoin10", 0},      {10, "DropCoin10", 0},     {11, nullptr, 0xFFF20B},   {50, nullptr, 0xFFF20B},
        {51, nullptr, 0x2859E5},   {100, nullptr, 0x2859E5},  {250, nullptr, 0xE54345},  {2500, nullptr, 0xE54345},
        {2501, nullptr, 0xE556DD},
    };
    // One view goes through all the rows, as a pooled coin would be reused. At 11, Init must
    // therefore turn the coin off as well as the gem on.
    CoinView& view = *Make(DropManager::CoinDropPath).GetComponentInChildren<CoinView>(true);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Value);
        view.Init(c.Value);
        // Exactly one of the two renderers may be on; both on would draw the gem and the coin over
        // each other.
        EXPECT_EQ(view.coinRenderer->IsEnabled(), c.Coin != nullptr);
        EXPECT_EQ(view.gemRenderer->IsEnabled(), c.Coin == nullptr);
        if (c.Coin != nullptr)
        {
            EXPECT_EQ(view.coinRenderer->GetSprite()->Name, c.Coin);
        }
        else
        {
            const Platform::Color expected = Utils::Extensions::GetColorFromHex(c.GemHex);
            const Platform::Color tint = view.gemRenderer->GetColor();
            EXPECT_FLOAT_EQ(tint.r, expected.r);
            EXPECT_FLOAT_EQ(tint.g, expected.g);
            EXPECT_FLOAT_EQ(tint.b, expected.b);
            EXPECT_FLOAT_EQ(tint.a, 1.0f);
        }
    }
}

TEST_F(DropTemplatesFixture, APowerUpCapsuleShowsItsType)
{
    using PowerUps::PowerUpType;
    PowerUpDrop& drop = *Make(DropManager::PowerUpDropPath).GetComponent<PowerUpDrop>();
    // WeaponSpeedUp has to stay last: its picture is the one left over for the check after the
    // loop.
    for (PowerUpType type : {PowerUpType::Freeze, PowerUpType::CoinPack, PowerUpType::ExtraCannon, PowerUpType::GhostCannon,
                             PowerUpType::SplitBullets, PowerUpType::WeaponSpeedUp})
    {
        // The type is set before Init because Init picks the sprite from it.
        drop.PowerUpType = type;
        drop.Init(1, true);
        // Sprite names end in the numeric value of the enum, so renumbering a power-up means
        // renaming its picture.
        EXPECT_EQ(drop.SpriteRenderer->GetSprite()->Name, "DropPowerUp" + std::to_string(static_cast<int>(type)));
    }
    // A type without a picture keeps the last one.
    drop.PowerUpType = static_cast<PowerUpType>(9);
    drop.Init(1, true);
    // 20 is the value of WeaponSpeedUp, the last type shown. Init with the unknown 9 must neither
    // clear the sprite nor fail.
    EXPECT_EQ(drop.SpriteRenderer->GetSprite()->Name, "DropPowerUp20");
}

}  // namespace
}  // namespace Game::Drops
