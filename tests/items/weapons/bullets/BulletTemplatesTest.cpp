/*
 * Instantiates the templates in its table one after another in a single weapons rig and checks
 * what each is built of: the view type id, the collider's layer, the sorting layer of its sprites
 * and the extra components it carries. No frame is run, so the checks see the objects just as the
 * template sets them up. A further template is covered by adding a row to the table.
 */
#include "src/items/weapons/bullets/BulletTemplates.h"

#include "src/items/weapons/bullets/BaseBullet.h"
#include "src/items/weapons/bullets/BulletTraceHitColorChanger.h"
#include "src/items/weapons/bullets/DefaultBullet.h"
#include "tests/items/weapons/WeaponsRig.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Items::Weapon::Bullet
{
namespace
{

TEST(BulletTemplates, EveryBulletIsATriggerOnTheBulletLayerDrawnOverTheBalls)
{
    struct Case
    {
        const char* Path;
        const char* ViewTypeId;
        // Set where the component must be a DefaultBullet; only those rows are also checked for a
        // box trigger, a blank sprite and a trail.
        bool IsClassic;
        bool TintsTrail;
    };
    const Case cases[] = {
        {BulletTemplates::DefaultBulletPath, "bullet_view_default", true, false},
        {BulletTemplates::DefaultBulletBoostedPath, "bullet_view_default", true, false},
        {BulletTemplates::BfgBulletPath, "bullet_view_bfg", false, true},
        {BulletTemplates::ShotgunBulletPath, "bullet_view_shotgun", false, false},
        {BulletTemplates::SawBulletPath, "bullet_view_saw", false, false},
        {BulletTemplates::RotarySawBulletPath, "bullet_view_rotary_saw", false, false},
    };
    Weapon::Testing::WeaponsRig weapons;
    const int bulletLayer = weapons.world->NameToLayer("Bullet");
    for (const Case& c : cases)
    {
        const Platform::Template* source = weapons.Runtime().GetResources().LoadTemplate(c.Path);
        // The ASSERT checks guard pointers that are used further down and end the whole test,
        // while a failed EXPECT lets the remaining rows run.
        ASSERT_NE(source, nullptr) << c.Path;
        Platform::SceneObject& bullet = weapons.Runtime().Instantiate(*source);
        const auto* component = bullet.GetComponent<BaseBullet>();
        ASSERT_NE(component, nullptr) << c.Path;
        EXPECT_EQ(component->ViewTypeId(), c.ViewTypeId) << c.Path;
        const auto* trigger = bullet.GetComponent<Platform::Collider>();
        ASSERT_NE(trigger, nullptr) << c.Path;
        EXPECT_EQ(trigger->GetLayer(), bulletLayer) << c.Path;
        std::vector<Platform::SpriteRenderer*> sprites;
        bullet.GetComponentsInChildren(sprites, true);
        EXPECT_FALSE(sprites.empty()) << c.Path;
        for (const Platform::SpriteRenderer* sprite : sprites)
            EXPECT_EQ(sprite->GetSortingLayerName(), "Effects") << c.Path;
        if (c.IsClassic)
        {
            const auto* classic = dynamic_cast<const DefaultBullet*>(component);
            ASSERT_NE(classic, nullptr) << c.Path;
            // The reference stored in the template has to lead to the collider of this very
            // instance, the one GetComponent finds.
            EXPECT_EQ(static_cast<const Platform::Collider*>(classic->boxTrigger), trigger) << c.Path;
            EXPECT_NE(classic->blankSprite, nullptr) << c.Path;
            EXPECT_NE(bullet.GetComponent<Platform::TrailRenderer>(), nullptr) << c.Path;
        }
        // Compared both ways, so a changer on a bullet that should have none fails as well.
        EXPECT_EQ(bullet.GetComponent<BulletTraceHitColorChanger>() != nullptr, c.TintsTrail) << c.Path;
    }
}

}  // namespace
}  // namespace Game::Items::Weapon::Bullet
