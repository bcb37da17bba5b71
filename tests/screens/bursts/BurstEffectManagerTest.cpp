/*
 * Drives the burst effects on a scene that the tests step by hand: pictures scattered over the
 * field, freeze crystals with stars, and pictures flying into the HUD's counters. A test asks the
 * manager for an effect, advances time with Seconds or rig.Frames, and looks at what Shown()
 * returns; an empty result means that the pictures are back in their pools. The fixtures differ in
 * the HUD they start with: the default one, either of two generations, or none. Besides the normal
 * course, the tests cover counters that change or vanish, types without an effect, a paused clock
 * and allocations.
 */
#include "tests/screens/bursts/BurstsFixture.h"
#include "tests/support/AllocationCounter.h"

#include "src/playfield/drops/CoinView.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace Game::Fx::Testing
{
namespace
{

using Data::InventoryType;
using UI::Panels::Testing::Generation;
using UI::Panels::Testing::GenerationName;

// Spells out runs of equal coins in the order given: {{2, 1}, {1, 4}} becomes 2, 1, 1, 1, 1.
std::vector<int> Faces(std::initializer_list<std::pair<int, int>> valueAndTimes)
{
    std::vector<int> faces;
    for (const auto& [value, times] : valueAndTimes)
        faces.insert(faces.end(), static_cast<std::size_t>(times), value);
    return faces;
}

/// What a coin shows: its coin picture, or the colour of its gem.
std::string FaceOf(const Drops::CoinView& view)
{
    // An enabled gem decides the face, whatever the coin picture is. Rounding the channels to
    // whole steps of 255 makes equal colours give equal texts.
    if (view.gemRenderer->IsEnabled())
    {
        const Platform::Color c = view.gemRenderer->GetColor();
        return "gem " + std::to_string(std::lround(c.r * 255.0f)) + "," + std::to_string(std::lround(c.g * 255.0f)) + "," +
               std::to_string(std::lround(c.b * 255.0f));
    }
    const Platform::SpriteShape* sprite = view.coinRenderer->GetSprite().get();
    // Pictures are told apart by comparing pointers with the view's own shapes; one that is not
    // the 1, 2 or 5 is named as the 10.
    return sprite == view.coin1.get() ? "coin 1" : sprite == view.coin2.get() ? "coin 2" : sprite == view.coin5.get() ? "coin 5" : "coin 10";
}

class BurstEffectManagerTest : public BurstsFixture
{
protected:
    void SetUp() override { Start(); }

    /// What a coin of that value shows, asked of a coin of the burst's own template.
    std::string FaceOfValue(int value)
    {
        // Asking a real coin keeps colours and pictures out of the expected values, so new artwork
        // does not break the test. The face is copied into a string before the probe is destroyed,
        // and the probe goes at once so that it does not stay in the scene.
        Platform::SceneObject& probe = rig.core.runtime.Instantiate(*rig.core.runtime.GetResources().LoadTemplate(BurstTemplates::CoinPath));
        Drops::CoinView& view = *probe.GetComponentInChildren<Drops::CoinView>(true);
        view.Init(value);
        std::string face = FaceOf(view);
        rig.core.runtime.DestroyImmediate(probe);
        return face;
    }
};

TEST(BurstEffectManager, CoinDenominationsFollowTheAmount)
{
    // The amounts sit in pairs on either side of a step: 3000 still gives 1000, while 2999 drops
    // to 250. Zero and negative amounts fall to the smallest coin.
    const struct Case
    {
        int Amount;
        int Denomination;
    } cases[] = {{100000, 1000}, {3000, 1000}, {2999, 250}, {1000, 250}, {999, 100}, {500, 100}, {499, 50}, {250, 50},
                 {249, 10},      {100, 10},    {99, 5},     {25, 5},     {24, 2},    {10, 2},    {9, 1},     {1, 1},   {0, 1}, {-5, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(BurstEffectManager::GetCoinType(c.Amount), c.Denomination) << "amount " << c.Amount;
}

TEST_F(BurstEffectManagerTest, EachTypeScattersItsPicturesOverTheVisibleField)
{
    const struct Case
    {
        InventoryType Type;
        int Amount;
        // Diamonds and hearts show one picture per unit up to 75, so 200 diamonds give 75. Coins
        // use fewer pictures than their amount once it passes 1, and nothing is shown for zero or
        // less.
        int Count;
        const char* Picture;
        // Each face is the denomination of what is left of the amount. For 100: a 10 leaves 90,
        // fourteen 5s bring it to 20, and two 2s fill the 17 pictures. The count may cut the row
        // short, so the faces need not add up to the amount.
        std::vector<int> CoinFaces;  // in the order they burst out
    } cases[] = {
        {InventoryType::Coin, 1, 1, "Coin", Faces({{1, 1}})},
        {InventoryType::Coin, 5, 3, "Coin", Faces({{1, 3}})},
        {InventoryType::Coin, 10, 5, "Coin", Faces({{2, 1}, {1, 4}})},
        {InventoryType::Coin, 100, 17, "Coin", Faces({{10, 1}, {5, 14}, {2, 2}})},
        {InventoryType::Coin, 1000, 32, "Coin", Faces({{250, 1}, {100, 3}, {50, 5}, {10, 11}, {5, 12}})},
        {InventoryType::Coin, 100000, 75, "Coin", Faces({{1000, 75}})},
        {InventoryType::Diamond, 30, 30, "Diamond", {}},
        {InventoryType::Diamond, 200, 75, "Diamond", {}},
        {InventoryType::ExtraLife, 10, 10, "Heart", {}},
        {InventoryType::ExtraLife, 0, 0, "Heart", {}},
        {InventoryType::Diamond, -4, 0, "Diamond", {}},
    };
    const Platform::Vector3 center{0.0f, 3.0f, 0.0f};
    // The height limit is measured from the camera and the width limit from x 0.
    const float cameraY = rig.camera->GetTransform().GetPosition().y;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.Amount) + " of " + c.Picture);
        manager->DoBurstEffect(center, c.Amount, c.Type);
        const std::vector<Platform::SceneObject*> shown = Shown();
        // Fatal because the loop below indexes the shown pictures by the expected faces.
        ASSERT_EQ(static_cast<int>(shown.size()), c.Count);
        for (std::size_t i = 0; i < c.CoinFaces.size(); ++i)
            EXPECT_EQ(FaceOf(*shown[i]->GetComponentInChildren<Drops::CoinView>(true)), FaceOfValue(c.CoinFaces[i])) << "coin " << i;

        Seconds(0.4);  // every picture has reached its place and holds there
        for (const Platform::SceneObject* picture : shown)
        {
            EXPECT_EQ(picture->GetName(), c.Picture);
            const Platform::Vector3 at = picture->GetTransform().GetPosition();
            EXPECT_TRUE(std::fabs(at.x) <= BurstEffectManager::FieldHalfWidth && std::fabs(at.y - cameraY) <= FieldHalfHeight)
                << at.x << ", " << at.y;
        }
        // The field has to be empty before the next case, whose count would otherwise include
        // leftovers.
        Seconds(1.0);
        EXPECT_TRUE(Shown().empty()) << "every picture has gone back to its pool";
    }
}

TEST_F(BurstEffectManagerTest, AFreezeBurstSprinklesAStarWithEveryOtherCrystal)
{
    manager->DoFreezeBurstEffect({0.0f, -2.0f, 0.0f}, 25);
    EXPECT_EQ(Shown("Freeze").size(), 25u);
    // One star for every two crystals, rounded up: 25 crystals give 13.
    EXPECT_EQ(Shown("FreezeStars").size(), 13u);
    Seconds(1.5);
    EXPECT_TRUE(Shown().empty());
}

// Flights end at a HUD counter, so this fixture takes the HUD generation as its parameter and the
// same test runs against both.
class BurstFlightTest : public BurstsFixture, public ::testing::WithParamInterface<Generation>
{
protected:
    void SetUp() override { Start(GetParam()); }
};

TEST_P(BurstFlightTest, EachTypeFliesToItsOwnCounterWhichSwellsAsThePicturesLand)
{
    const struct Case
    {
        InventoryType Type;
        int Count;
        // Dividing by 1.4 gives the size in flight: 0.45 for a coin, 1 for a diamond or heart.
        float LandingScale;  // 1.4 times the size it flies at
    } cases[] = {
        {InventoryType::Coin, 30, 0.63f},
        {InventoryType::Diamond, 15, 1.4f},
        {InventoryType::ExtraLife, 5, 1.4f},
    };
    const InventoryType counters[] = {InventoryType::Coin, InventoryType::Diamond, InventoryType::ExtraLife};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.Type));
        const Platform::Vector3 icon = IconPosition(c.Type);
        // Read before the flight, since landing pictures swell the counter; the end of the case
        // compares against this size.
        const Platform::Vector3 restScale = Counter(c.Type).CoinTransform()->GetLocalScale();
        manager->CoinsOrDiamondsToInventory(c.Type, {1.0f, 1.0f, 5.0f}, c.Count);
        ASSERT_EQ(static_cast<int>(Shown().size()), c.Count);

        std::map<const Platform::SceneObject*, Platform::Vector3> lastSeen;
        float largest = 0.0f;
        float largestSwell = 0.0f;
        // Stops when no picture is left, and after 90 frames, or 1.5 seconds, at the latest.
        for (int frame = 0; frame < 90 && !(frame > 0 && Shown().empty()); ++frame)
        {
            rig.Frames();
            for (const Platform::SceneObject* picture : Shown())
            {
                // Overwritten on each frame, so what remains is the picture's last place before it
                // went back to its pool. The map's size then tells how many different pictures
                // flew.
                lastSeen[picture] = picture->GetTransform().GetPosition();
                largest = std::max(largest, picture->GetTransform().GetLocalScale().x);
            }
            for (InventoryType other : counters)
            {
                // Landing pictures may pulse the counter they fly to and no other.
                if (other != c.Type)
                {
                    EXPECT_FALSE(manager->PulseOf(other).IsActive());
                }
            }
            largestSwell = std::max(largestSwell, manager->PulseOf(c.Type).Swell());
        }
        EXPECT_TRUE(Shown().empty()) << "all landed within 1.5 s";
        ASSERT_EQ(static_cast<int>(lastSeen.size()), c.Count);
        for (const auto& [picture, end] : lastSeen)
        {
            // Pictures land to the right of the icon's position by the manager's image radius, at
            // the same height.
            EXPECT_NEAR(end.x, icon.x + manager->inventoryImageRadius, 1e-3f);
            EXPECT_NEAR(end.y, icon.y, 1e-3f);
        }
        // The size is sampled once a frame, so the peak is compared with some tolerance.
        EXPECT_NEAR(largest, c.LandingScale, 0.02f);
        EXPECT_GT(largestSwell, 0.05f) << "the icon ticked";
        // Lets the pulse die down. Besides proving that it ends, this is needed by the next case,
        // which expects the counters of the other types to be still.
        Seconds(1.0);
        EXPECT_FALSE(manager->PulseOf(c.Type).IsActive());
        EXPECT_EQ(Counter(c.Type).CoinTransform()->GetLocalScale(), restScale) << "the icon is back at its own size";
    }
}

INSTANTIATE_TEST_SUITE_P(BothHuds, BurstFlightTest, ::testing::Values(Generation::New, Generation::Classic), GenerationName);

TEST_F(BurstEffectManagerTest, AFlightLooksItsCounterUpWhenItSetsOff)
{
    // The HUD changes its coin counter after the reward asked for the flight, before the coins leave.
    const Platform::Vector3 replacement = IconPosition(InventoryType::Diamond);
    manager->CoinsOrDiamondsToInventory(InventoryType::Coin, {0.0f, 2.0f, 0.0f}, 10);
    // Swapped right after the request, with no frame in between. A manager that had settled on the
    // counter at the request would send the coins to the old place, whereas here they must end at
    // the diamond icon.
    Panel().CoinTypePanel = &Counter(InventoryType::Diamond);

    std::map<const Platform::SceneObject*, Platform::Vector3> lastSeen;
    for (int frame = 0; frame < 90; ++frame)
    {
        rig.Frames();
        for (const Platform::SceneObject* picture : Shown())
            lastSeen[picture] = picture->GetTransform().GetPosition();
    }
    ASSERT_EQ(lastSeen.size(), 10u);
    for (const auto& [picture, end] : lastSeen)
        EXPECT_NEAR(Platform::Vector3::Distance(end, {replacement.x + manager->inventoryImageRadius, replacement.y, 0.0f}), 0.0f, 1e-3f);
}

TEST_F(BurstEffectManagerTest, PicturesFlyingToACounterThatGoesAreSkipped)
{
    const struct Case
    {
        const char* Name;
        double HideAfter;  // seconds; negative: the counter stays
        bool Lands;
    } cases[] = {
        {"the counter goes before the first picture sets off", 0.05, false},
        {"the counter stays", -1.0, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // A new capture for each case, so the warning counted below belongs to this flight alone.
        Platform::LogCapture log;
        Platform::SceneObject& counter = Counter(InventoryType::Diamond).GetSceneObject();
        // The first case leaves the counter hidden, and a flight needs it on show when it is asked
        // for.
        counter.SetActive(true);
        manager->CoinsOrDiamondsToInventory(InventoryType::Diamond, {0.0f, 2.0f, 0.0f}, 12);
        if (c.HideAfter >= 0.0)
        {
            Seconds(c.HideAfter);
            counter.SetActive(false);
        }
        float largestSwell = 0.0f;
        for (int frame = 0; frame < 90; ++frame)
        {
            rig.Frames();
            largestSwell = std::max(largestSwell, manager->PulseOf(InventoryType::Diamond).Swell());
        }
        EXPECT_TRUE(Shown().empty()) << "every picture went back to its pool";
        // No flight may be left waiting for a counter that has gone.
        EXPECT_EQ(manager->FlightCount(), 0);
        // Compares two truths: the counter must swell if the case lands, and must stay at rest if
        // it does not.
        EXPECT_EQ(largestSwell > 0.0f, c.Lands);
        // One warning for the whole flight of 12 pictures, not one for each.
        EXPECT_EQ(log.Count("[BurstEffectManager] the Diamond counter is no longer on show; the pictures still flying to it are skipped"),
                  c.Lands ? 0u : 1u);
    }
}

TEST_F(BurstEffectManagerTest, UnsupportedTypesAreLoggedAndShowNothing)
{
    const InventoryType unsupported[] = {InventoryType::None, InventoryType::Skipits, InventoryType::Cup, InventoryType::Star,
                                         InventoryType::PiggyCoin};
    for (InventoryType type : unsupported)
    {
        SCOPED_TRACE(static_cast<int>(type));
        Platform::LogCapture log;
        manager->DoBurstEffect({0.0f, 3.0f, 0.0f}, 20, type);
        manager->CoinsOrDiamondsToInventory(type, {0.0f, 3.0f, 0.0f}, 20);
        EXPECT_TRUE(Shown().empty());
        // One warning per call, in the order of the calls, and nothing else; the indexing below
        // depends on this count.
        ASSERT_EQ(log.Lines().size(), 2u);
        EXPECT_EQ(log.Lines()[0].Level, Platform::LogLevel::Warning);
        EXPECT_NE(log.Lines()[0].Text.find("[BurstEffectManager] no burst for "), std::string::npos);
        EXPECT_NE(log.Lines()[1].Text.find("[BurstEffectManager] no pictures fly to the "), std::string::npos);
    }
}

// A field started without the HUD, so that a flight finds no counter to go to.
class BurstsWithoutHudTest : public BurstsFixture
{
protected:
    void SetUp() override { Start(Generation::New, false); }
};

TEST_F(BurstsWithoutHudTest, AFlightWithNoCounterToGoToIsLoggedAndSkipped)
{
    Platform::LogCapture log;
    manager->CoinsOrDiamondsToInventory(InventoryType::Coin, {0.0f, 2.0f, 0.0f}, 30);
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "[BurstEffectManager] no Coin counter on show to fly to; skipped"));
    // Scatters need no counter.
    manager->DoBurstEffect({0.0f, 2.0f, 0.0f}, 5, InventoryType::Coin);
    // Three pictures for an amount of 5, as with a HUD.
    EXPECT_EQ(Shown().size(), 3u);
}

TEST_F(BurstEffectManagerTest, ScattersPlayOnRealTimeWhileStarsAndFlightsWaitForThePausedGame)
{
    const Platform::Vector3 center{0.0f, 0.0f, 0.0f};
    const Platform::Vector3 flightStart{2.0f, 1.0f, 0.0f};
    // Game time stands still while real time runs on. The single frame that follows passes at the
    // new scale before any effect is requested.
    rig.core.runtime.GetClock().SetTimeScale(0.0f);
    rig.Frames();
    manager->DoBurstEffect(center, 10, InventoryType::Diamond);
    manager->DoFreezeBurstEffect(center, 6);
    manager->CoinsOrDiamondsToInventory(InventoryType::Coin, flightStart, 8);
    Seconds(0.5);

    // Tells whether a picture has left its starting point; it serves both the pictures that must
    // have moved and those that must not.
    const auto farFrom = [](const Platform::SceneObject* picture, Platform::Vector3 point) {
        return Platform::Vector3::Distance(picture->GetTransform().GetPosition(), point) > 1e-4f;
    };
    for (const Platform::SceneObject* picture : Shown("Diamond"))
        EXPECT_TRUE(farFrom(picture, center)) << "scattered while paused";
    for (const Platform::SceneObject* picture : Shown("Freeze"))
        EXPECT_TRUE(farFrom(picture, center)) << "the crystals too";
    // Six crystals bring three stars. Checking the number first keeps the loop from passing with
    // nothing to look at.
    ASSERT_EQ(Shown("FreezeStars").size(), 3u);
    for (const Platform::SceneObject* picture : Shown("FreezeStars"))
        EXPECT_FALSE(farFrom(picture, center)) << "stars wait for the game";
    ASSERT_EQ(Shown("Coin").size(), 8u);
    for (const Platform::SceneObject* picture : Shown("Coin"))
        EXPECT_FALSE(farFrom(picture, flightStart)) << "flights wait for the game";

    // Waiting effects must be held back, not dropped or stuck: with the clock running again they
    // play out and the field empties.
    rig.core.runtime.GetClock().SetTimeScale(1.0f);
    Seconds(1.5);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(BurstEffectManagerTest, AWarmBurstAllocatesNothing)
{
    // The two seconds belong to the round, so the count covers playing the effects and returning
    // the pictures as well as starting them.
    const auto round = [this] {
        manager->DoBurstEffect({0.0f, 3.0f, 0.0f}, 1000, InventoryType::Coin);
        manager->DoBurstEffect({0.0f, 3.0f, 0.0f}, 30, InventoryType::Diamond);
        manager->DoBurstEffect({0.0f, 3.0f, 0.0f}, 10, InventoryType::ExtraLife);
        manager->DoFreezeBurstEffect({0.0f, -2.0f, 0.0f}, 25);
        manager->CoinsOrDiamondsToInventory(InventoryType::Coin, {0.0f, 1.0f, 0.0f}, 30);
        manager->CoinsOrDiamondsToInventory(InventoryType::Diamond, {0.0f, 1.0f, 0.0f}, 15);
        Seconds(2.0);
    };
    // The first round is not counted, as it may fill pools and grow buffers. The pictures must be
    // back before the second, or the pools could run short and have to create more.
    round();
    ASSERT_TRUE(Shown().empty());
    EXPECT_EQ(OrbBurst::Testing::AllocationCounter::Count(round), 0u);
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace Game::Fx::Testing
