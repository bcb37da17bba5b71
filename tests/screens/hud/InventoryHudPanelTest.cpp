/*
 * Covers what is special to the classic HUD: counters that slide sideways out of a column, and the
 * conditions for the cup counter. The helpers read two different rectangles, the inner one that
 * slides and the counter's own cell that the column places. The tests therefore can tell a counter
 * that has slid away from one that has also given up its place.
 */
#include "tests/screens/hud/HudFixture.h"

#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace UI::Panels::Testing
{
namespace
{

using Game::Data::InventoryType;
using Game::GameStates::GameState;

class InventoryHudPanelTest : public HudFixture
{
protected:
    void SetUp() override { Build(Generation::Classic); }

    // Throws std::bad_cast if the HUD is not the classic one.
    InventoryTypePanel& Sliding(InventoryType type) const { return dynamic_cast<InventoryTypePanel&>(Counter(type)); }
    float SlideX(InventoryType type) const { return Sliding(type).slidingRect->GetAnchoredPosition().x; }
    bool LeftTheColumn(InventoryType type) const { return Sliding(type).layoutElement->IgnoreLayout(); }
    // The height of the counter's cell in world units, where a larger y is higher up. It is taken
    // from the counter's own object, so the sideways slide does not affect it.
    float CellTop(InventoryType type) const
    {
        const Platform::UI::RectTransform& cell = *Platform::UI::RectTransform::Of(Counter(type).GetSceneObject());
        Platform::Vector3 corners[4];
        cell.GetWorldCorners(corners);
        return corners[1].y;
    }
};

TEST_F(InventoryHudPanelTest, CountersSlideOutToTheRightAndLeaveTheColumn)
{
    OpenInMenu();
    const float columnTop = CellTop(InventoryType::Coin);

    rig.core.runtime.GetClock().SetTimeScale(0.0f);  // the slides run on real time
    Enter(GameState::Playing);
    // 5 frames are 0.083 s, in the middle of the slide; the next 5 bring it to 0.167 s, when it
    // must be over. The cell is given up at the end, so the column does not close up under a
    // counter still in view.
    rig.Frames(5);
    EXPECT_GT(SlideX(InventoryType::Coin), 0.0f);
    EXPECT_FALSE(LeftTheColumn(InventoryType::Coin)) << "it leaves the column once it has slid out";
    rig.Frames(5);
    EXPECT_FLOAT_EQ(SlideX(InventoryType::Coin), InventoryTypePanel::HiddenX);
    EXPECT_TRUE(LeftTheColumn(InventoryType::Coin));

    // The revive offer brings in extra lives and Skipits, which close up to the top of the column.
    Enter(GameState::SecondChance);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(SlideX(InventoryType::ExtraLife), InventoryTypePanel::ShownX);
    EXPECT_FALSE(LeftTheColumn(InventoryType::ExtraLife));
    EXPECT_TRUE(LeftTheColumn(InventoryType::Diamond));
    // Coins and diamonds sit above extra lives but are out of the layout, so extra lives take the
    // place coins had in the menu.
    EXPECT_NEAR(CellTop(InventoryType::ExtraLife), columnTop, 0.5f);
    EXPECT_LT(CellTop(InventoryType::Skipits), columnTop);
}

// Each source of cups needs both halves: the league its switch and at least one star, the
// tournaments their switch and a running one. The last row has 5 stars and a running tournament
// with both switches off, and the counter stays away.
TEST_F(InventoryHudPanelTest, TheCupCounterNeedsLeagueStarsOrARunningTournament)
{
    Add(InventoryType::Cup, 4);
    struct Case
    {
        const char* Name;
        bool League;
        int Stars;
        bool Tournaments;
        bool Running;
        bool Visible;
    };
    const Case cases[] = {
        {"league stars", true, 3, false, false, true},
        {"league on without stars", true, 0, false, false, false},
        {"a running tournament", false, 0, true, true, true},
        {"tournaments on, none running", false, 0, true, false, false},
        {"neither", false, 5, false, true, false},
    };
    OpenInMenu();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        league.Enabled = c.League;
        league.Stars = c.Stars;
        tournaments.Enabled = c.Tournaments;
        tournaments.Active = c.Running;
        // The balance only grows, from 4 to 9 over the rows, so an empty wallet is never the
        // reason for a hidden counter.
        Add(InventoryType::Cup, 1);  // a change of cups refreshes the counter
        EXPECT_EQ(Counter(InventoryType::Cup).GetSceneObject().IsActiveSelf(), c.Visible);
        EXPECT_EQ(LeftTheColumn(InventoryType::Cup), !c.Visible);
    }
}

}  // namespace
}  // namespace UI::Panels::Testing
