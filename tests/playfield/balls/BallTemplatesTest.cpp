/*
 * Instantiates the two registered ball templates and checks that the resulting objects are wired,
 * layered and sized as the game needs. SetUp points the resources at the real content, reads the
 * layer table through a ContactWorld and registers the templates. Each test makes one ball, passes
 * it through the shared wiring check, then injects and initialises the view to measure it. Views
 * keep reading the model they were given, so the models have to stay alive during the checks.
 */
#include "src/playfield/balls/templates/BallTemplates.h"

#include "src/playfield/balls/BallBounceController.h"
#include "src/playfield/balls/BallController.h"
#include "src/playfield/balls/BallHitController.h"
#include "src/playfield/balls/BallShadow.h"
#include "src/playfield/balls/BallView.h"
#include "src/playfield/balls/PowerUpBallView.h"
#include "src/playfield/spawn/BallSpawnManager.h"

#include "src/core/camera/CameraPositionController.h"

#include "tests/playfield/balls/BallViewRig.h"

#include "platform/physics/ContactWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>

namespace Game::Ball
{
namespace
{
using Testing::BallViewRig;

struct BallTemplatesFixture : ::testing::Test
{
    BallViewRig rig;
    std::unique_ptr<Platform::ContactWorld> world;
    int ballLayer = -1;

    void SetUp() override
    {
        // Read from the environment at run time. When it is unset the tests are skipped, not
        // failed, and SetUp returns here with world still null.
        const char* content = std::getenv("ORBBURST_CONTENT_DIR");
        if (content == nullptr)
            GTEST_SKIP() << "ORBBURST_CONTENT_DIR is not set";
        // Must come before the ContactWorld is made, so that the layer table is looked up under
        // this root.
        rig.Runtime().GetResources().SetContentRoot(content);
        world = std::make_unique<Platform::ContactWorld>(rig.Runtime());
        ballLayer = world->NameToLayer("Ball");
        // A fatal failure in SetUp keeps the test body from running, so no test compares layers
        // against an unresolved number.
        ASSERT_GE(ballLayer, 0);
        auto& spawner = rig.scene->CreateObject("BallSpawnManager").AddComponent<Spawn::BallSpawnManager>();
        rig.Container().RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(spawner));
        BallTemplates::Register(rig.Runtime().GetResources());
    }
    // Runs after a skipped SetUp as well, where resetting the null pointer does nothing. Otherwise
    // it drops the world while the rig's runtime is still alive.
    void TearDown() override { world.reset(); }

    Platform::SceneObject& Make(const char* path)
    {
        const Platform::Template* source = rig.Runtime().GetResources().LoadTemplate(path);
        // The method returns a reference, so it has no way to hand back a missing template.
        // GoogleTest reports the exception as a failure of the running test.
        if (source == nullptr)
            throw std::logic_error(std::string("no template ") + path);
        return rig.Runtime().Instantiate(*source);
    }

    /// What both kinds share: the controller, integrator, hit resolver and view all wired to the one
    /// trigger, on the "Ball" layer, with a shadow child following it.
    template <class TView>
    TView* ExpectSharedWiring(Platform::SceneObject& ball)
    {
        auto* controller = ball.GetComponent<BallController>();
        auto* bounce = ball.GetComponent<BallBounceController>();
        auto* hits = ball.GetComponent<BallHitController>();
        auto* collider = ball.GetComponent<Platform::CircleCollider>();
        auto* view = ball.GetComponent<TView>();
        // EXPECT is used because the ASSERT macros only work in functions returning void. All five
        // results are reported before the function gives up, and the callers assert on the null it
        // returns.
        EXPECT_NE(controller, nullptr);
        EXPECT_NE(bounce, nullptr);
        EXPECT_NE(hits, nullptr);
        EXPECT_NE(collider, nullptr);
        EXPECT_NE(view, nullptr);
        if (controller == nullptr || bounce == nullptr || hits == nullptr || collider == nullptr || view == nullptr)
            return nullptr;
        EXPECT_EQ(controller->View, view);
        EXPECT_EQ(controller->BallHitController, hits);
        EXPECT_EQ(controller->BounceController, bounce);
        EXPECT_EQ(bounce->CircleCollider2D, collider);
        EXPECT_EQ(hits->View, view);
        EXPECT_EQ(view->CircleCollider2D, collider);
        EXPECT_EQ(collider->GetLayer(), ballLayer);
        EXPECT_EQ(ball.GetComponentInChildren<Platform::CircleCollider>(true), collider) << "one trigger per ball";

        Platform::SceneObject* shadowObject = ball.FindChild("Shadow");
        EXPECT_NE(shadowObject, nullptr);
        if (shadowObject != nullptr)
        {
            auto* shadow = shadowObject->GetComponent<BallShadow>();
            EXPECT_NE(shadow, nullptr);
            if (shadow != nullptr)
            {
                EXPECT_EQ(shadow->CircleCollider2D, collider);
                EXPECT_EQ(shadow->SpriteRenderer, shadowObject->GetComponent<Platform::SpriteRenderer>());
                // Needed beside the equality above, which would also hold if both pointers were
                // null.
                EXPECT_NE(shadow->SpriteRenderer, nullptr);
            }
        }
        return view;
    }
};

TEST_F(BallTemplatesFixture, TheNormalBallIsWiredAndSizedForThePlayArea)
{
    Platform::SceneObject& ball = Make(BallTemplates::BallPath);
    BallView* view = ExpectSharedWiring<BallView>(ball);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->SpriteRenderer, nullptr);
    ASSERT_NE(view->SpriteRendererExtra, nullptr);
    ASSERT_NE(view->Label, nullptr);
    EXPECT_EQ(view->SpriteRenderer->GetSortingLayerName(), "Balls");
    EXPECT_EQ(view->SpriteRendererExtra->GetSortingLayerName(), "Balls");
    EXPECT_EQ(view->Label->GetSortingLayerName(), "Balls");
    EXPECT_NE(&view->SpriteRenderer->GetSceneObject(), &ball) << "the pulse must not resize the ball";
    ASSERT_NE(view->SpriteRenderer->GetSprite(), nullptr);
    EXPECT_EQ(view->SpriteRenderer->GetSprite()->Width, 512.0f);

    // Injection comes before Init, so the view has its services when it first draws the model.
    rig.Container().Inject(view);
    BallModel large = BallViewRig::Model(BallType::Normal, 3, 50);
    view->Init(&large, 0);
    // The two sizes span states 3 and 0, and their radii differ by a factor of about three: 1.69 /
    // 0.563 is roughly 3.0. The larger one is also held to the camera's limit, so changing either
    // the ball scale or that constant can fail here.
    EXPECT_NEAR(view->GetScaledRadius(), 1.69f, 0.01f);
    EXPECT_LE(view->GetScaledRadius(), Environment::CameraPositionController::LargestBallRadius);
    BallModel small = BallViewRig::Model(BallType::Normal, 0, 50);
    // The same view is given a second model, which shows that Init replaces the earlier size
    // instead of building on it.
    view->Init(&small, 0);
    EXPECT_NEAR(view->GetScaledRadius(), 0.563f, 0.01f);
    EXPECT_EQ(view->Label->GetText(), "50");
}

TEST_F(BallTemplatesFixture, ThePowerUpBallCarriesFourPicturesAndStaysInsideThePlayArea)
{
    Platform::SceneObject& ball = Make(BallTemplates::PowerUpBallPath);
    PowerUpBallView* view = ExpectSharedWiring<PowerUpBallView>(ball);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->SpriteRenderer, nullptr);
    EXPECT_EQ(view->SpriteRenderer->GetSortingLayerName(), "Balls");
    EXPECT_NE(&view->SpriteRenderer->GetSceneObject(), &ball) << "the tremble must not move the ball";
    ASSERT_EQ(view->Sprites.size(), 4u);
    // Comparing addresses in a set catches one picture used twice: a repeat would leave fewer than
    // four entries.
    std::set<const Platform::SpriteShape*> distinct;
    for (const Platform::SpriteShape::Ref& picture : view->Sprites)
    {
        ASSERT_NE(picture, nullptr);
        distinct.insert(picture.get());
    }
    EXPECT_EQ(distinct.size(), 4u);
    // Checked before Init, so this is the picture the template itself starts with.
    EXPECT_EQ(view->SpriteRenderer->GetSprite(), view->Sprites[0]);

    rig.Container().Inject(view);
    BallModel emptied = BallViewRig::Model(BallType::PowerUp, 0, 40);
    view->Init(&emptied, 0);
    // The view was given the model's address, so the new value is seen at the next Refresh without
    // another Init. Going from 40 to 0 must bring up the last picture, index 3, and the radius
    // limit is checked in that state.
    emptied.Value = 0;
    view->Refresh();
    EXPECT_LE(view->GetScaledRadius(), Environment::CameraPositionController::LargestBallRadius);
    EXPECT_EQ(view->SpriteRenderer->GetSprite(), view->Sprites[3]);
}

}  // namespace
}  // namespace Game::Ball
