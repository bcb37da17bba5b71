/*
 * Runs the upgrade controller over a frame that lists both generations of the screen. One test
 * runs once per value of the switch and follows a single open and close; the other buys and takes
 * the free offer on the newer screen, pressing the buttons of its cards.
 */
#include "tests/screens/upgrades/UpgradeScreensFixture.h"

namespace UI::Panels::Testing
{
namespace
{

// The remote switch decides which generation exists; the controller opens, closes and finds that one.
class UpgradePanelControllerTest : public UpgradeScreensFixture, public ::testing::WithParamInterface<bool>
{
};

TEST_P(UpgradePanelControllerTest, OnlyTheChosenGenerationExistsAndOpens)
{
    const bool useNew = GetParam();
    BuildFrame(useNew);
    // The cast gives both branches of the conditional the same base pointer type.
    Kestrane::UIFramework::UIScreenBase* chosen =
        useNew ? static_cast<Kestrane::UIFramework::UIScreenBase*>(frame->GetScreen<UpgradeNewPanel>()) : frame->GetScreen<UpgradePanel>();
    ASSERT_NE(chosen, nullptr);
    // The other generation must be missing from the frame, not just hidden, so looking it up by
    // type gives null.
    EXPECT_EQ(useNew ? static_cast<Kestrane::UIFramework::UIScreenBase*>(frame->GetScreen<UpgradePanel>())
                     : frame->GetScreen<UpgradeNewPanel>(),
              nullptr);
    EXPECT_EQ(controller.GetPanel(), chosen);
    EXPECT_FALSE(chosen->IsVisible());

    Open();
    EXPECT_TRUE(chosen->IsShown());
    Close();
    EXPECT_FALSE(chosen->IsVisible());
}

INSTANTIATE_TEST_SUITE_P(Generations, UpgradePanelControllerTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "New" : "Tabbed"; });

TEST_F(UpgradeScreensFixture, TheNewerScreenBuysAndTakesTheFreeOffer)
{
    BuildFrame(true);
    SetCoins(10);
    SetLevel(UpgradeType::FirePower, 1);
    Offer(UpgradeType::FirePower);
    SetVideo(true);
    Open();
    EXPECT_THROW(NewCard(UpgradeType::Health), std::logic_error) << "health upgrades are off";

    UpgradeTypePanel& speed = NewCard(UpgradeType::FireSpeed);
    EXPECT_EQ(speed.TitleText->GetText(), "Fire speed");
    PressBuy(speed);
    EXPECT_EQ(Level(UpgradeType::FireSpeed), 1);
    // The first fire speed level costs 1, so 10 coins become 9, and the free upgrade below leaves
    // them at 9.
    EXPECT_EQ(Coins(), 9);

    UpgradeTypePanel& power = NewCard(UpgradeType::FirePower);
    ASSERT_TRUE(FreeShown(power));
    PressFree(power);
    EXPECT_EQ(Level(UpgradeType::FirePower), 2);
    EXPECT_EQ(Coins(), 9);
    // The offer is spent, so the buy button is back.
    EXPECT_TRUE(BuyShown(power));
}

}  // namespace
}  // namespace UI::Panels::Testing
