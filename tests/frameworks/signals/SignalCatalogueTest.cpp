/*
 * Checks the catalogue of game signals from two sides: the name each listed signal reports as its
 * hash, and delivery with payload types that are only declared here. The hash test asks the
 * fixture's hub for each signal by type and compares its hash with a string written out by hand.
 * The delivery test subscribes handlers that turn their arguments into text and compares the whole
 * log at the end. It casts plain numbers to the enums and passes null pointers, so it needs no
 * definitions from the game's higher libraries.
 */
#include "src/frameworks/signals/catalogue/AdSignals.h"
#include "src/frameworks/signals/catalogue/AppSignals.h"
#include "src/frameworks/signals/catalogue/BallSignals.h"
#include "src/frameworks/signals/catalogue/CameraSignals.h"
#include "src/frameworks/signals/catalogue/CannonSignals.h"
#include "src/frameworks/signals/catalogue/DropSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/ItemSignals.h"
#include "src/frameworks/signals/catalogue/LeagueSignals.h"
#include "src/frameworks/signals/catalogue/MissileSignals.h"
#include "src/frameworks/signals/catalogue/ScoreSignals.h"
#include "src/frameworks/signals/catalogue/ScreenSignals.h"
#include "src/frameworks/signals/catalogue/ThemeSignals.h"
#include "src/frameworks/signals/catalogue/WalletSignals.h"
#include "src/frameworks/signals/catalogue/WeaponSignals.h"

#include "src/frameworks/signals/SignalHub.h"
#include "tests/frameworks/signals/TestSignals.h"

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace SignalTests
{
namespace
{

using namespace Game::Signals;

class SignalCatalogueTest : public SignalFixture
{
protected:
    // Pairs a signal, seen through its common interface, with its expected hash, so that signals
    // of unrelated payloads fit in one vector.
    struct Case
    {
        // Points at the object the hub returned, so the fixture's hub must outlive the case.
        const Kestrane::SignalHub::ISignal* Signal;
        const char* Expected;
    };

    // The signal is chosen by a template argument, so a class that is renamed or removed stops the
    // table from compiling.
    template <class TSignal>
    Case Named(const char* expected)
    {
        return Case{&hub.Get<TSignal>(), expected};
    }
};

TEST_F(SignalCatalogueTest, EveryHashIsTheFullDottedClassName)
{
    // The expected names are literals and not derived from the types, so a change to a class name
    // or namespace shows up as a mismatch. A signal is covered only once it has a row here. The
    // class name counts exactly as it stands: some rows, such as CannonRefresh and ShowMenu, have
    // no Signal ending, and none may be added.
    const std::vector<Case> cases = {
        Named<AbilityChangedSignal>("Game.Signals.AbilityChangedSignal"),
        Named<ApplicationFocusStatusChangedSignal>("Game.Signals.ApplicationFocusStatusChangedSignal"),
        Named<ApplicationPauseStatusChangedSignal>("Game.Signals.ApplicationPauseStatusChangedSignal"),
        Named<BallBlockHitSignal>("Game.Signals.BallBlockHitSignal"),
        Named<BallDestroyedSignal>("Game.Signals.BallDestroyedSignal"),
        Named<BallGroundHitSignal>("Game.Signals.BallGroundHitSignal"),
        Named<BallSpawnedSignal>("Game.Signals.BallSpawnedSignal"),
        Named<BallSplittedSignal>("Game.Signals.BallSplittedSignal"),
        Named<BulletDestroyedSignal>("Game.Signals.BulletDestroyedSignal"),
        Named<BulletHitSignal>("Game.Signals.BulletHitSignal"),
        Named<BulletSpawnSignal>("Game.Signals.BulletSpawnSignal"),
        Named<CameraMoveSignal>("Game.Signals.CameraMoveSignal"),
        Named<CannonExplodeSignal>("Game.Signals.CannonExplodeSignal"),
        Named<CannonHitSignal>("Game.Signals.CannonHitSignal"),
        Named<CannonRefresh>("Game.Signals.CannonRefresh"),
        Named<CannonRestoreSignal>("Game.Signals.CannonRestoreSignal"),
        Named<CannonSkinChangedSignal>("Game.Signals.CannonSkinChangedSignal"),
        Named<CannonSkinUnlockedSignal>("Game.Signals.CannonSkinUnlockedSignal"),
        Named<ChangeCurrentItem>("Game.Signals.ChangeCurrentItem"),
        Named<ChangeLanguage>("Game.Signals.ChangeLanguage"),
        Named<ChangeStoreTabSignal>("Game.Signals.ChangeStoreTabSignal"),
        Named<ChangeThemeSignal>("Game.Signals.ChangeThemeSignal"),
        Named<ChargeDone>("Game.Signals.ChargeDone"),
        Named<ChestPopupClosedSignal>("Game.Signals.ChestPopupClosedSignal"),
        Named<CollectDropSignal>("Game.Signals.CollectDropSignal"),
        Named<DailyRecordSignal>("Game.Signals.DailyRecordSignal"),
        Named<DestroyBallSignal>("Game.Signals.DestroyBallSignal"),
        Named<DropTimeoutSignal>("Game.Signals.DropTimeoutSignal"),
        Named<FinishInterstitial>("Game.Signals.FinishInterstitial"),
        Named<FinishRewarded>("Game.Signals.FinishRewarded"),
        Named<GameStateChangedSignal>("Game.Signals.GameStateChangedSignal"),
        Named<GenericDropRequestSignal>("Game.Signals.GenericDropRequestSignal"),
        Named<InventoryChangedSignal>("Game.Signals.InventoryChangedSignal"),
        Named<ItemUnlockedSignal>("Game.Signals.ItemUnlockedSignal"),
        Named<LeagueUserEditedSignal>("Game.Signals.LeagueUserEditedSignal"),
        Named<LevelCompleteSignal>("Game.Signals.LevelCompleteSignal"),
        Named<LevelScoreAddedSignal>("Game.Signals.LevelScoreAddedSignal"),
        Named<MissileHitSignal>("Game.Signals.MissileHitSignal"),
        Named<MissileResetSignal>("Game.Signals.MissileResetSignal"),
        Named<MissileUpdate>("Game.Signals.MissileUpdate"),
        Named<NewRecordSignal>("Game.Signals.NewRecordSignal"),
        Named<NoRecordSignal>("Game.Signals.NoRecordSignal"),
        Named<OnGetTimeFromServerSignal>("Game.Signals.OnGetTimeFromServerSignal"),
        Named<RetryRequestedSignal>("Game.Signals.RetryRequestedSignal"),
        Named<SecondChanceRequestedSignal>("Game.Signals.SecondChanceRequestedSignal"),
        Named<SecondChanceUsedSignal>("Game.Signals.SecondChanceUsedSignal"),
        Named<SessionRecordSignal>("Game.Signals.SessionRecordSignal"),
        Named<ShakeCameraSignal>("Game.Signals.ShakeCameraSignal"),
        Named<ShowMenu>("Game.Signals.ShowMenu"),
        Named<ShowMissilePowerUp>("Game.Signals.ShowMissilePowerUp"),
        Named<ShowMissilePowerUpUI>("Game.Signals.ShowMissilePowerUpUI"),
        Named<ShowSwipeToStart>("Game.Signals.ShowSwipeToStart"),
        Named<SplitBallSignal>("Game.Signals.SplitBallSignal"),
        Named<StoreDiamondsForAdsAvailabilityChanged>("Game.Signals.StoreDiamondsForAdsAvailabilityChanged"),
        Named<ThemeChangedSignal>("Game.Signals.ThemeChangedSignal"),
        Named<ThemeUnlockedSignal>("Game.Signals.ThemeUnlockedSignal"),
        Named<UpgradeTabChangedSignal>("Game.Signals.UpgradeTabChangedSignal"),
        Named<UpgradedSignal>("Game.Signals.UpgradedSignal"),
        Named<WeaponChangedSignal>("Game.Signals.WeaponChangedSignal"),
    };
    // An EXPECT and not an ASSERT, so one run reports every wrong name. The comparison is between
    // a std::string and a literal and so goes by content, not by address.
    for (const Case& testCase : cases)
        EXPECT_EQ(testCase.Signal->Hash(), testCase.Expected);
}

TEST_F(SignalCatalogueTest, HashIsComputedOnceAndKept)
{
    // Holds a reference, not a copy, since the next check is about the identity of the string.
    const std::string& first = hub.Get<GameStateChangedSignal>().Hash();
    // Equal addresses mean that both calls return the same stored string. They also show that
    // asking the hub twice for a type leads to the same signal; a hash rebuilt into a new string
    // would fail here even with equal text.
    EXPECT_EQ(&first, &hub.Get<GameStateChangedSignal>().Hash());
    EXPECT_EQ(first, "Game.Signals.GameStateChangedSignal");
}

// The payload types of higher libraries are only declared here; subscribing and dispatching must still work.
TEST_F(SignalCatalogueTest, DispatchesWithForwardDeclaredPayloads)
{
    // Shared by all handlers below, so the final comparison checks the order of the dispatches as
    // well as their arguments.
    std::string log;
    // Both parameters have the same type, so the handler logs them on either side of an arrow;
    // swapped arguments would give 2>1.
    hub.Get<GameStateChangedSignal>().AddListener(
        nullptr, [&](Game::GameStates::GameState previous, Game::GameStates::GameState next)
        { log += std::to_string(static_cast<int>(previous)) + ">" + std::to_string(static_cast<int>(next)) + ";"; });
    // A pointer to a class that is only declared can be compared with null but not followed, so
    // the handler logs no more than that.
    hub.Get<SplitBallSignal>().AddListener(
        nullptr, [&](Platform::Vector3 position, Game::Ball::BallModel* ball)
        { log += std::to_string(static_cast<int>(position.x)) + (ball == nullptr ? "null;" : "ball;"); });
    // The span holds pointers, whose size is known without the class behind them, so its length
    // can be read.
    hub.Get<BallSplittedSignal>().AddListener(
        nullptr, [&](std::span<Game::Ball::ABallController* const> balls) { log += std::to_string(balls.size()) + ";"; });
    // The tab is left unnamed and does not reach the log; only the optional section does, as its
    // number or as none.
    hub.Get<ChangeStoreTabSignal>().AddListener(
        nullptr, [&](Game::StorePanelTabType, std::optional<Game::ShopSection> section)
        { log += section.has_value() ? std::to_string(static_cast<int>(*section)) + ";" : "none;"; });
    // The position is ignored here; only the text shows that the payload arrived.
    hub.Get<GenericDropRequestSignal>().AddListener(
        nullptr, [&](Platform::Vector3, const std::string& dropId) { log += dropId + ";"; });
    // Not dispatched below, so the word hit must be missing from the expected log. The payload
    // comes by reference, which lets the subscription compile without its definition.
    hub.Get<BulletHitSignal>().AddListener(nullptr, [&](const Game::Bullets::BulletHitInfo&) { log += "hit;"; });
    // Also only subscribed: it has to compile with the two number payloads taken by reference, and
    // its empty body adds nothing to the log.
    hub.Get<InventoryChangedSignal>().AddListener(
        nullptr, [&](Game::Data::InventoryType, const Game::Utils::SuperNumber&, const Game::Utils::SuperNumber&) {});

    hub.Get<GameStateChangedSignal>().Dispatch(static_cast<Game::GameStates::GameState>(1),
                                                static_cast<Game::GameStates::GameState>(2));
    // Only two components are given; the third is not read by the handler, which logs x as 3,
    // followed by null for the missing ball.
    hub.Get<SplitBallSignal>().Dispatch(Platform::Vector3{3.0f, 1.0f}, nullptr);
    // The elements are constant pointers, matching the span's element type, so the array converts
    // to the span without a copy. Two null entries are enough, since only the length is read.
    Game::Ball::ABallController* const halves[] = {nullptr, nullptr};
    hub.Get<BallSplittedSignal>().Dispatch(halves);
    // Logs 4, the section; the 3 is the tab, which the handler drops.
    hub.Get<ChangeStoreTabSignal>().Dispatch(static_cast<Game::StorePanelTabType>(3),
                                             static_cast<Game::ShopSection>(4));
    // The same signal without a section: the empty optional must arrive empty, not as section 0.
    hub.Get<ChangeStoreTabSignal>().Dispatch(static_cast<Game::StorePanelTabType>(2), std::nullopt);
    hub.Get<GenericDropRequestSignal>().Dispatch(Platform::Vector3{}, "Gem");

    // One entry for each of the six dispatches, in the order they were made: the states 1 and 2, x
    // = 3 with no ball, two halves, section 4, no section, and the drop's text.
    EXPECT_EQ(log, "1>2;3null;2;4;none;Gem;");
}

}  // namespace
}  // namespace SignalTests
