/*
 * Switches one bullet off and on, as a pool does, and checks that each activation gives the sprite
 * the next colour, going back to the first after the last.
 */
#include "src/items/weapons/bullets/CandyBulletView.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace Game::Bullets
{
namespace
{

TEST(CandyBulletView, EachBulletOutOfThePoolTakesTheNextOfTheTenColours)
{
    Platform::Runtime runtime;
    Platform::SceneObject& bullet = runtime.Scenes().GetPersistentScene().CreateObject("Candy");
    // Inactive until the sprite is assigned, because activation colours it.
    bullet.SetActive(false);
    CandyBulletView& view = bullet.AddComponent<CandyBulletView>();
    view.sprite = &bullet.AddComponent<Platform::SpriteRenderer>();
    // The count is static; 19 % 10 picks Colors[9], then 20 % 10 picks Colors[0].
    CandyBulletView::CandyBulletCount = 19;

    bullet.SetActive(true);
    EXPECT_EQ(view.sprite->GetColor(), CandyBulletView::Colors[9]);
    bullet.SetActive(false);
    bullet.SetActive(true);
    EXPECT_EQ(view.sprite->GetColor(), CandyBulletView::Colors[0]);
    EXPECT_EQ(CandyBulletView::CandyBulletCount, 21u);
}

}  // namespace
}  // namespace Game::Bullets
