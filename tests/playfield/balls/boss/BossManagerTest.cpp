/*
 * Checks the lookup from a ball kind to its boss template, and that a boss made from each template
 * comes out fully linked. The fixture adds a bare manager and leaves Init to the tests, because
 * what Init finds depends on whether the templates were registered before it. One test skips the
 * manager and reads the catalogue straight from the resource store.
 */
#include "src/playfield/balls/boss/BossManager.h"

#include "src/playfield/balls/boss/BossBallView.h"
#include "src/playfield/balls/boss/BossEightBallController.h"
#include "src/playfield/balls/boss/BossEyes.h"
#include "src/playfield/balls/boss/BossFloatBallController.h"
#include "src/playfield/balls/boss/BossInfoCollection.h"
#include "src/playfield/balls/boss/BossRollBallController.h"
#include "src/playfield/balls/boss/BossTemplates.h"
#include "src/playfield/balls/BallHitController.h"

#include "src/core/config/Constants.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider.h"

#include <gtest/gtest.h>

#include <string>

namespace Game::Ball::Boss
{
namespace
{

struct BossManagerFixture : ::testing::Test
{
    Platform::Runtime runtime;
    // Owned by the persistent scene of the runtime, so the fixture never deletes it.
    BossManager* manager = nullptr;

    void SetUp() override
    {
        manager = &runtime.Scenes().GetPersistentScene().CreateObject("BossManager").AddComponent<BossManager>();
    }
    // The tests compare pointers, so they also rely on the store giving the same template object
    // each time a path is loaded.
    const Platform::Template* TemplateAt(std::string_view path)
    {
        return runtime.GetResources().LoadTemplate(std::string(path));
    }
};

// A failed ASSERT leaves only this helper, so the caller still goes on to the next boss kind.
template <class TController>
void ExpectBossTemplate(Platform::Runtime& runtime, const Platform::Template* source)
{
    ASSERT_NE(source, nullptr);
    Platform::SceneObject& boss = runtime.Instantiate(*source);
    auto* controller = boss.GetComponent<TController>();
    auto* view = boss.GetComponent<BossBallView>();
    auto* hit = boss.GetComponent<BallHitController>();
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(hit, nullptr);
    // The links are compared with components found on the instance itself. A link still pointing
    // into the template would be non-null but fail here.
    EXPECT_EQ(controller->View, view);
    EXPECT_EQ(controller->BallHitController, hit);
    EXPECT_EQ(hit->View, view);
    ASSERT_NE(view->CircleCollider2D, nullptr);
    EXPECT_EQ(view->CircleCollider2D, boss.GetComponent<Platform::CircleCollider>());
    EXPECT_FLOAT_EQ(view->GetScaledRadius(), BossTemplates::ColliderRadius);
    // No injection or Init call is made on this boss, so these links must be in place as soon as
    // the instance exists.
    EXPECT_NE(controller->mouthClosed, nullptr);
    EXPECT_NE(controller->BallSpawnAnchor, nullptr);
    EXPECT_NE(view->Animator, nullptr);
    EXPECT_NE(view->Label, nullptr);
    EXPECT_NE(boss.GetComponent<BossEyes>(), nullptr);
}

TEST_F(BossManagerFixture, GivesTheTemplateOfEachBossKindAndNoneForOtherBalls)
{
    BossTemplates::Register(runtime.GetResources());
    manager->Init();

    EXPECT_EQ(manager->GetBossBall(BallType::BossEight), TemplateAt(BossTemplates::BossEightPath));
    EXPECT_EQ(manager->GetBossBall(BallType::BossFloat), TemplateAt(BossTemplates::BossFloatPath));
    EXPECT_EQ(manager->GetBossBall(BallType::BossRoll), TemplateAt(BossTemplates::BossRollPath));
    // Kinds that are no boss give null, so a caller has to test the result before instantiating
    // it.
    EXPECT_EQ(manager->GetBossBall(BallType::Normal), nullptr);
    EXPECT_EQ(manager->GetBossBall(BallType::PowerUp), nullptr);

    ExpectBossTemplate<BossEightBallController>(runtime, manager->GetBossBall(BallType::BossEight));
    ExpectBossTemplate<BossFloatBallController>(runtime, manager->GetBossBall(BallType::BossFloat));
    ExpectBossTemplate<BossRollBallController>(runtime, manager->GetBossBall(BallType::BossRoll));
}

TEST_F(BossManagerFixture, TheCatalogueListsEachKindOnce)
{
    BossTemplates::Register(runtime.GetResources());
    const auto* collection =
        runtime.GetResources().LoadAsset<BossInfoCollection>(std::string(BossInfoCollection::ResourcePath));
    ASSERT_NE(collection, nullptr);
    // The size is asserted before the entries are indexed. Three entries holding three different
    // kinds leave no room for a duplicate.
    ASSERT_EQ(collection->Bosses().size(), 3u);
    EXPECT_EQ(collection->Bosses()[0].BossType(), BallType::BossEight);
    EXPECT_EQ(collection->Bosses()[1].BossType(), BallType::BossFloat);
    EXPECT_EQ(collection->Bosses()[2].BossType(), BallType::BossRoll);
}

TEST_F(BossManagerFixture, WithoutACatalogueItLogsAndFindsNothing)
{
    // The capture has to exist before Init, which is where the message is expected. Nothing was
    // registered, so the catalogue cannot be found.
    Platform::LogCapture log;
    manager->Init();
    EXPECT_EQ(manager->GetBossBall(BallType::BossEight), nullptr);
    EXPECT_TRUE(log.Contains("Bosses/BossInfoCollection"));
}

}  // namespace
}  // namespace Game::Ball::Boss
