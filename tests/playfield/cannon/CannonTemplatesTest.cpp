/*
 * Checks the cannon templates against the skin collection read from the project's content. The
 * fixture registers the templates, loads a scene and parses the collection, and Make turns one
 * skin's entry into a live object. Each test then walks over all skins, so a newly added one is
 * covered without new code. Together they hold the parts, references, layers and sizes that the
 * cannon's controllers depend on.
 */
#include "src/playfield/cannon/templates/CannonTemplates.h"

#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonFireController.h"
#include "src/playfield/cannon/CannonHitController.h"
#include "src/playfield/cannon/CannonInputController.h"
#include "src/playfield/cannon/CannonMetaCollection.h"
#include "src/playfield/cannon/weapons/WeaponsFireController.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/ContactWorld.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteShapeLibrary.h"
#include "platform/storage/JsonRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Game::Cannon
{
namespace
{

// googletest builds a new fixture for each test, so cannons made in one test are gone in the next.
struct CannonTemplatesFixture : ::testing::Test
{
    void SetUp() override
    {
        // The content root comes first because the collection text is loaded through the same
        // resources further down.
        runtime.GetResources().SetContentRoot(ORBBURST_CONTENT_DIR);
        world = std::make_unique<Platform::ContactWorld>(runtime);
        CannonTemplates::Register(runtime.GetResources());
        runtime.Scenes().RegisterScene("Play", [](Platform::Scene&) {});
        runtime.Scenes().LoadScene("Play");

        // A missing or unparsable collection is fatal here, and googletest then skips the test
        // body, so no test loops over an empty collection and passes without checking anything.
        const std::optional<std::string> text = runtime.GetResources().LoadText(CannonMetaCollection::ResourcePath);
        ASSERT_TRUE(text.has_value());
        Platform::JsonResult<CannonMetaCollection> read = Platform::JsonRecord::FromText<CannonMetaCollection>(*text);
        ASSERT_TRUE(read.HasValue()) << read.Error;
        collection = std::move(read.Value);
    }
    // Releases the contact world while the runtime it was built on is still alive.
    void TearDown() override { world.reset(); }

    // Instantiates the template named by the skin. It throws when there is none, because the
    // ASSERT macros return without a value and cannot be used in a function that returns a
    // reference; googletest reports the exception as a failure of that test.
    Platform::SceneObject& Make(const CannonMeta& meta)
    {
        const Platform::Template* source =
            runtime.GetResources().LoadTemplate(std::string(CannonMetaCollection::TemplateFolder) + meta.TemplateName);
        if (source == nullptr)
            throw std::logic_error("no template for " + meta.TemplateName);
        return runtime.Instantiate(*source);
    }

    Platform::Runtime runtime;
    std::unique_ptr<Platform::ContactWorld> world;
    CannonMetaCollection collection;
};

TEST_F(CannonTemplatesFixture, EverySkinHasATemplateAndAStorePicture)
{
    // Has to be fatal: calling front() on an empty collection would be undefined.
    ASSERT_GE(collection.Collection.size(), 3u);
    EXPECT_EQ(collection.Collection.front().Id, 0);
    for (const CannonMeta& meta : collection.Collection)
    {
        SCOPED_TRACE(meta.TemplateName);
        EXPECT_NE(runtime.GetResources().LoadTemplate(std::string(CannonMetaCollection::TemplateFolder) + meta.TemplateName), nullptr);
        EXPECT_TRUE(Platform::SpriteShapeLibrary::Shared().Contains(meta.Thumbnail));
        EXPECT_TRUE(meta.IsActive);
    }
}

TEST_F(CannonTemplatesFixture, EveryCannonCarriesWhatItsControllersRead)
{
    const int cannonLayer = world->NameToLayer(CannonTemplates::HitLayerName);
    // The layer number is used as an index below, so a name that resolves to a negative number
    // must stop the test here.
    ASSERT_GE(cannonLayer, 0);
    EXPECT_TRUE(world->ReportsContacts(cannonLayer, world->NameToLayer("Ball")));
    EXPECT_TRUE(world->ReportsContacts(cannonLayer, world->NameToLayer("Drop")));
    for (const CannonMeta& meta : collection.Collection)
    {
        SCOPED_TRACE(meta.TemplateName);
        Platform::SceneObject& cannon = Make(meta);
        auto* controller = cannon.GetComponent<CannonController>();
        // Asserted and not merely expected, since the pointer is followed next. A failed assertion
        // leaves the whole test, so the skins after it go unchecked; the trace names the skin that
        // failed.
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->CannonInputController, cannon.GetComponent<CannonInputController>());
        ASSERT_NE(controller->CannonFireController, nullptr);
        ASSERT_NE(controller->CannonHitController, nullptr);

        const CannonFireController& fire = *controller->CannonFireController;
        ASSERT_NE(fire.animator, nullptr);
        EXPECT_TRUE(fire.animator->HasState("Idle"));
        EXPECT_TRUE(fire.animator->HasState("Fire"));
        EXPECT_EQ(fire.WeaponsFireController(), cannon.GetComponent<Items::Weapon::WeaponsFireController>());
        ASSERT_NE(fire.flashTransform, nullptr);
        // The muzzle flash has to start switched off, or a cannon would show it before its first
        // shot.
        EXPECT_FALSE(fire.flashTransform->GetSceneObject().IsActiveSelf());

        // Bullets leave from the muzzle: the top of the barrel.
        ASSERT_NE(fire.BulletAnchor(), nullptr);
        // The barrel is found by its object name, so renaming it in a template breaks this lookup.
        // Its upper edge gives the expected height of the anchor, while x must be 0 because the
        // cannon is instantiated at the origin and fires along its centre line.
        const auto* barrel = Platform::Renderer::FindByObjectName<Platform::SpriteRenderer>(cannon, "Barrel");
        ASSERT_NE(barrel, nullptr);
        EXPECT_NEAR(fire.BulletAnchor()->GetPosition().y, barrel->GetBounds().Max.y, 0.05f);
        EXPECT_NEAR(fire.BulletAnchor()->GetPosition().x, 0.0f, 1e-6f);

        Platform::SceneObject& hitArea = controller->CannonHitController->GetSceneObject();
        EXPECT_EQ(hitArea.GetLayer(), cannonLayer);
        const auto* box = hitArea.GetComponent<Platform::BoxCollider>();
        ASSERT_NE(box, nullptr);
        // The hit box has to reach down to the floor at y = 0, leaving no gap under the cannon.
        EXPECT_NEAR(box->GetBounds().Min.y, 0.0f, 0.01f);
    }
}

TEST_F(CannonTemplatesFixture, EveryCannonStandsOnTheFloorUnderTheBalls)
{
    for (const CannonMeta& meta : collection.Collection)
    {
        SCOPED_TRACE(meta.TemplateName);
        Platform::SceneObject& cannon = Make(meta);
        std::vector<Platform::SpriteRenderer*> sprites;
        // Inactive sprites are wanted too: the sorting layer is checked on every one of them,
        // while the bounds below take only those that are active.
        cannon.GetComponentsInChildren(sprites, true);
        ASSERT_GE(sprites.size(), 8u);
        Platform::Bounds body;
        for (const Platform::SpriteRenderer* sprite : sprites)
        {
            EXPECT_EQ(sprite->GetSortingLayerName(), CannonTemplates::SortingLayer);
            // The shadow and inactive parts such as the flash are left out, since the limits below
            // apply to the visible body.
            if (sprite->GetSceneObject().GetName() != "Shadow" && sprite->GetSceneObject().IsActiveInHierarchy())
                body.Encapsulate(sprite->GetBounds());
        }
        // The floor is y = 0. With a tolerance of 0.02 a lowest edge at 0.01 passes and one at
        // 0.05 fails; the other two limits cap the width at 1.5 and the top at 1.8.
        EXPECT_NEAR(body.Min.y, 0.0f, 0.02f);
        EXPECT_LT(body.Size().x, 1.5f);
        EXPECT_LT(body.Max.y, 1.8f);
    }
}

}  // namespace
}  // namespace Game::Cannon
