#include "tests/scenario/PlayScenario.h"

#include "src/core/data/InventoryType.h"
#include "src/core/services/InventoryManager.h"
#include "src/frameworks/signals/catalogue/CannonSignals.h"
#include "src/frameworks/signals/catalogue/DropSignals.h"
#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonManager.h"
#include "src/playfield/cannon/CannonModel.h"

#include "platform/input/Input.h"

#include <gtest/gtest.h>

#include <cmath>

namespace OrbBurst::Testing
{
namespace
{

/// A level played with the real cannon: a finger held on the field moves it and its rows of bullets
/// burst the balls; the drops fall and the cannon collects them.
class CannonPlay : public PlayScenario
{
protected:
    void SetUp() override
    {
        PlayScenario::SetUp();
        auto& container = Kestrane::InjectionFramework::ProjectContext::Instance().GetDiContainer();
        cannons = game.Runtime().FindFirstObjectOfType<Game::Cannon::CannonManager>();
        inventory = container.TryGet<Game::Inventory::InventoryManager>();
        ASSERT_NE(cannons, nullptr);
        ASSERT_NE(inventory, nullptr);
        listeners.Listen<Game::Signals::CollectDropSignal>(*hub, [this](Game::Drops::ADrop*) { ++collected; });
    }

    Platform::Input& Finger() { return game.Runtime().GetService<Platform::Input>(); }
    float CannonX() const { return cannons->GetMainCannon()->GetTransform().GetPosition().x; }
    double Coins() const { return static_cast<double>(inventory->Get(Game::Data::InventoryType::Coin)); }

    /// Screen pixels (origin bottom left) of a world x on the play field, a third of the way up the screen.
    static Platform::Vector2 FieldPoint(float worldX) { return {540.0f + worldX * 120.0f, 640.0f}; }

    Game::Cannon::CannonManager* cannons = nullptr;
    Game::Inventory::InventoryManager* inventory = nullptr;
    int collected = 0;
};

TEST_F(CannonPlay, AHeldFingerMovesTheCannonFiresRowsAndTheDropsReachTheWallet)
{
    StartLevel(2);
    game.RunFrames(2);
    ASSERT_NE(cannons->GetMainCannon(), nullptr);
    const double coinsBefore = Coins();
    // The sweep is not a dodge: a ball that lands on the cannon costs health here instead of the run.
    KeepCannonAlive();

    // The finger goes down left of the cannon and stays there: the cannon follows it.
    Finger().PointerDown(0, FieldPoint(-2.5f));
    game.RunFrames(90);
    EXPECT_NEAR(CannonX(), -2.5f, 0.3f) << "the cannon did not follow the finger";

    // Then it sweeps the field from wall to wall until the level's quota is done.
    int frame = 0;
    const bool completed = game.RunUntil(
        [&] {
            ++frame;
            const float x = 3.5f * std::sin(static_cast<float>(frame) / 90.0f);
            Finger().PointerMove(0, FieldPoint(x));
            if (frame == 240)
                WriteSnapshot("cannon-firing.png");
            return states->GetActiveState() == GameState::LevelComplete;
        },
        60 * 60 * 5);
    Finger().PointerUp(0, FieldPoint(0.0f));
    ASSERT_TRUE(completed) << spawned << " balls spawned, " << destroyed << " destroyed";
    EXPECT_GE(destroyed, 2);
    EXPECT_FALSE(splitFrom.empty());

    // Drops still on the field after the last burst keep falling and get collected or time out.
    game.RunFrames(60 * 3);
    EXPECT_GT(collected, 0) << "the cannon collected no drop";
    EXPECT_GT(Coins(), coinsBefore) << "the collected coins never reached the wallet";
}

TEST_F(CannonPlay, ABallReachingTheCannonIsReportedAndCostsItsValueInHealth)
{
    StartLevel(2);
    game.RunFrames(2);
    Game::Cannon::CannonController* main = cannons->GetMainCannon();
    ASSERT_NE(main, nullptr);
    Game::Cannon::CannonModel* model = main->GetCannonModel();
    model->SetFullHealth(1000.0f);
    model->SetHealth(1000.0f);

    // No finger: the balls fall on the idle cannon. The playing state, listening since play began, has
    // applied each hit by the time this later listener hears of it.
    int hits = 0;
    float healthAfterHit = model->Health();
    std::int64_t ballValue = 0;
    listeners.Listen<Game::Signals::CannonHitSignal>(
        *hub, [&](Game::Cannon::CannonModel* hitModel, Game::Ball::BallModel* ball, float radius) {
            EXPECT_EQ(hitModel, model);
            EXPECT_GT(radius, 0.0f);
            if (hits++ > 0)
                return;
            ballValue = ball->Value;
            healthAfterHit = hitModel->Health();
        });
    HealthSwitch health(Health(), true);
    Health().UseFlatDamage = false;

    ASSERT_TRUE(game.RunUntil([&] { return hits > 0; }, 60 * 60)) << "no ball ever reached the cannon";
    EXPECT_FLOAT_EQ(healthAfterHit, 1000.0f - static_cast<float>(ballValue));
    EXPECT_EQ(states->GetActiveState(), GameState::Playing) << "a hit the health absorbs must not end the run";
}

}  // namespace
}  // namespace OrbBurst::Testing
