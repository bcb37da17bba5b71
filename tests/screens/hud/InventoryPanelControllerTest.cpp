/*
 * Checks that the controller opens, closes and finds the HUD of the configured generation, and
 * that it handles the store in two ways. The classic HUD gives way to a separate copy while the
 * store is open, whereas the new HUD simply stays. The generation is fixed in the fixture's
 * set-up, so each test asks IsNew and expects the matching screens.
 */
#include "tests/screens/hud/HudFixture.h"

#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace UI::Panels::Testing
{
namespace
{

using Game::Data::InventoryType;

class InventoryPanelControllerTest : public HudBothGenerations
{
protected:
    bool IsNew() const { return GetParam() == Generation::New; }
    bool HudVisible() const
    {
        return IsNew() ? frame->IsVisible<InventoryNewHudPanel>() : frame->IsVisible<InventoryHudPanel>();
    }
};

TEST_P(InventoryPanelControllerTest, OpensClosesAndFindsOnlyTheChosenGeneration)
{
    // The other generation's screens are never made: the frame does not even list them.
    EXPECT_EQ(frame->GetLayer<InventoryHudPanel>() == nullptr, IsNew());
    // The store copy belongs to the classic generation, so it is missing together with the classic
    // HUD.
    EXPECT_EQ(frame->GetLayer<InventoryHudPanelStore>() == nullptr, IsNew());
    EXPECT_EQ(frame->GetLayer<InventoryNewHudPanel>() == nullptr, !IsNew());

    BaseInventoryHudPanel* panel = controller.GetPanel();
    ASSERT_NE(panel, nullptr);
    // The two screen classes have no common pointer type of their own, so both sides are cast to
    // the shared base for the conditional to compile.
    EXPECT_EQ(panel, IsNew() ? static_cast<BaseInventoryHudPanel*>(frame->GetScreen<InventoryNewHudPanel>())
                             : static_cast<BaseInventoryHudPanel*>(frame->GetScreen<InventoryHudPanel>()));
    EXPECT_FALSE(HudVisible());
    controller.Open();
    EXPECT_TRUE(HudVisible());
    controller.Close();
    EXPECT_FALSE(HudVisible());
}

TEST_P(InventoryPanelControllerTest, TheClassicHudMakesWayForItsStoreCopyWhileTheStoreIsOpen)
{
    Add(InventoryType::Diamond, 75);
    OpenInMenu();
    controller.OpenStoreHud();
    rig.Frames(3);
    if (IsNew())
    {
        EXPECT_TRUE(HudVisible()) << "the new HUD stays over the store";
        controller.CloseStoreHud();
        EXPECT_TRUE(HudVisible());
        // The new generation has no store copy, so nothing below applies to it.
        return;
    }
    EXPECT_FALSE(HudVisible());
    auto* copy = frame->GetScreen<InventoryHudPanelStore>();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsVisible());
    // Its counters are counters of their own, with the wallet's amounts.
    std::vector<InventoryTypePanel*> counters;
    copy->GetSceneObject().GetComponentsInChildren<InventoryTypePanel>(counters, true);
    ASSERT_EQ(counters.size(), 5u);
    // The second counter in the hierarchy is the diamonds one, after coins. The 75 diamonds were
    // added before the copy was opened, so it must pick up the balance and not just later changes.
    EXPECT_EQ(counters[1]->text->GetText(), "75");

    controller.CloseStoreHud();
    // The closed screen is still there to be asked: closing hides the copy and does not destroy
    // it.
    EXPECT_FALSE(copy->IsVisible());
    EXPECT_TRUE(HudVisible());
}

// The derived fixture is a suite of its own to GoogleTest, so the instantiation for
// HudBothGenerations does not run these tests.
INSTANTIATE_TEST_SUITE_P(InventoryPanelController, InventoryPanelControllerTest,
                         ::testing::Values(Generation::Classic, Generation::New), GenerationName);

}  // namespace
}  // namespace UI::Panels::Testing
