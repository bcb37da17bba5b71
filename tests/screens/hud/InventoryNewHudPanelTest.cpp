/*
 * Covers what is special to the new HUD: the background strip that fades with the game state,
 * counters that work as shop buttons, fades that interrupt each other, and a centred row that
 * closes up around hidden counters. Taps go through the rig's pointer input, so they also depend
 * on layout and hit testing. Fades are checked after a few frames or after a whole second,
 * depending on whether the middle or the end matters.
 */
#include "tests/screens/hud/HudFixture.h"

#include "src/screens/hud/HudLook.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace UI::Panels::Testing
{
namespace
{

using Game::Data::InventoryType;
using Game::GameStates::GameState;

class InventoryNewHudPanelTest : public HudFixture
{
protected:
    void SetUp() override { Build(Generation::New); }

    InventoryNewHudPanel& Hud() const { return dynamic_cast<InventoryNewHudPanel&>(Panel()); }
    InventoryNewTypePanel& Fading(InventoryType type) const { return dynamic_cast<InventoryNewTypePanel&>(Counter(type)); }
    // The alpha the strip has right now. The panel's own method of the same name gives the alpha
    // it was designed with, which the tests use as the target.
    float BackgroundAlpha() const { return Hud().background->GetColor().a; }

    // Presses the middle of the counter, halfway between two opposite corners. Press and release
    // get a frame each, so the input system sees them as separate events.
    void Tap(InventoryType type)
    {
        Platform::UI::RectTransform& rect = *Platform::UI::RectTransform::Of(Counter(type).GetSceneObject());
        Platform::Vector3 corners[4];
        rect.GetWorldCorners(corners);
        const Platform::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        const Platform::Vector2 point = rect.WorldToScreenPoint(middle);
        rig.input.PointerDown(0, point);
        rig.Frames();
        rig.input.PointerUp(0, point);
        rig.Frames();
    }
};

TEST_F(InventoryNewHudPanelTest, TheBackgroundFadesOutForPlayAndBackAtTheEndOnRealTime)
{
    OpenInMenu();
    const float authored = Hud().BackgroundAlpha();
    EXPECT_GT(authored, 0.0f);
    EXPECT_FLOAT_EQ(BackgroundAlpha(), authored);

    // With game time stopped, a fade that ran on scaled time would never move, and the checks
    // after 10 frames would fail.
    rig.core.runtime.GetClock().SetTimeScale(0.0f);
    Enter(GameState::Playing);
    rig.Frames(10);  // 0.17 s
    EXPECT_FLOAT_EQ(BackgroundAlpha(), 0.0f);

    Enter(GameState::SecondChance);
    Enter(GameState::GameOver);
    rig.Frames(10);
    EXPECT_NEAR(BackgroundAlpha(), authored, 1e-4f);

    // The menu leaves it as it is.
    Enter(GameState::Playing);
    // Play has taken the strip out again and the menu does not bring it back, so it is still at 0
    // until the level is complete.
    Enter(GameState::Waiting);
    rig.Frames(10);
    EXPECT_FLOAT_EQ(BackgroundAlpha(), 0.0f);
    Enter(GameState::LevelComplete);
    rig.Frames(10);
    EXPECT_NEAR(BackgroundAlpha(), authored, 1e-4f);
}

// The same tap opens the store when it is closed and switches its section when it is already open.
// Coins have no section of their own and open the shop at 0.
TEST_F(InventoryNewHudPanelTest, ATapInTheMenuOpensTheShopAtTheSectionThatSellsTheCurrency)
{
    OpenInMenu();
    struct Case
    {
        InventoryType Type;
        bool StoreOpen;
        const char* Call;  // the store's numbering of sections: none 0, hearts 3, diamonds 4, Skipits 5
    };
    const Case cases[] = {
        {InventoryType::Diamond, false, "open 4"},   {InventoryType::Skipits, false, "open 5"},
        {InventoryType::ExtraLife, false, "open 3"}, {InventoryType::Coin, false, "open 0"},
        {InventoryType::Diamond, true, "switch 4"},  {InventoryType::ExtraLife, true, "switch 3"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Call);
        store.Calls.clear();
        store.StoreVisible = c.StoreOpen;
        // The rig's count runs on over all rows, so each row compares with the number before its
        // own tap.
        const std::size_t sounds = rig.Plays("Button");
        Tap(c.Type);
        // Comparing the whole list also catches a tap that reaches the store twice.
        EXPECT_EQ(store.Calls, std::vector<std::string>{c.Call});
        EXPECT_EQ(rig.Plays("Button"), sounds + 1);
    }

    // Cups are not sold: their counter is no button.
    store.Calls.clear();
    Add(InventoryType::Cup, 3);
    Tap(InventoryType::Cup);
    EXPECT_TRUE(store.Calls.empty());
}

// The game state is still the menu's here. The closed buttons panel alone has to stop the tap, and
// to stop its sound as well.
TEST_F(InventoryNewHudPanelTest, ATapOutsideTheMenuDoesNothing)
{
    OpenInMenu();
    store.MenuVisible = false;  // in play the HUD buttons panel is closed
    Tap(InventoryType::Diamond);
    EXPECT_TRUE(store.Calls.empty());
    EXPECT_EQ(rig.Plays("Button"), 0u);
}

TEST_F(InventoryNewHudPanelTest, AShowDuringTheFadeOutBringsTheCounterBack)
{
    OpenInMenu();
    Fading(InventoryType::Coin).Hide();
    // 4 frames, about 0.07 s, leave the fade-out unfinished. The Show that follows has to win over
    // it, otherwise the old fade would still switch the counter off at its end.
    rig.Frames(4);
    Fading(InventoryType::Coin).Show();
    Seconds(1.0);
    EXPECT_TRUE(IsOnScreen(InventoryType::Coin));

    Enter(GameState::Playing);
    Seconds(1.0);
    Fading(InventoryType::Diamond).TempShow();
    Seconds(3.05);  // the temporary show's own fade-out has begun
    // The same clash inside the temporary show: the second call comes 0.05 s after the three
    // seconds are up. A second later the counter must be fully back, held by its own new three
    // seconds.
    Fading(InventoryType::Diamond).TempShow();
    Seconds(1.0);
    EXPECT_TRUE(IsOnScreen(InventoryType::Diamond));
}

TEST_F(InventoryNewHudPanelTest, HiddenCountersLeaveTheRowWhichStaysCentred)
{
    OpenInMenu();
    Enter(GameState::Playing);
    Enter(GameState::SecondChance);  // extra lives and Skipits only
    Seconds(1.0);
    Hud().RefreshContent();
    // The counters' common parent is the row itself.
    const Platform::UI::RectTransform& row = *Platform::UI::RectTransform::Of(*Counter(InventoryType::ExtraLife).GetSceneObject().GetParent());
    // Two counters and the one gap between them. A hidden counter that kept its place would add
    // its width and another gap.
    EXPECT_NEAR(row.GetWidth(), HudLook::CounterWidth(InventoryType::ExtraLife) + HudLook::CounterWidth(InventoryType::Skipits) + HudLook::Spacing, 0.5f);
    EXPECT_NEAR(row.GetAnchoredPosition().x, 0.0f, 0.5f);
    EXPECT_FALSE(Counter(InventoryType::Coin).GetSceneObject().IsActiveSelf());
}

// Coins and diamonds are brought in by hand during play, giving a set that no state shows by
// itself. Restoring it must take away the counters that ShowAllTypePanels added.
TEST_F(InventoryNewHudPanelTest, RememberedCountersComeBack)
{
    Add(InventoryType::Cup, 2);
    OpenInMenu();
    Enter(GameState::Playing);
    Seconds(1.0);
    Fading(InventoryType::Coin).Show();
    Fading(InventoryType::Diamond).Show();
    Seconds(1.0);
    // Has to come before ShowAllTypePanels, or the full set would be what is remembered.
    Hud().SavePreviousTypePanels();

    Hud().ShowAllTypePanels();
    Seconds(1.0);
    for (const InventoryType type : {InventoryType::Coin, InventoryType::Diamond, InventoryType::ExtraLife, InventoryType::Skipits,
                                     InventoryType::Cup})
        EXPECT_TRUE(IsOnScreen(type)) << static_cast<int>(type);

    Hud().ShowPreviousTypePanels();
    Seconds(1.0);
    EXPECT_TRUE(IsOnScreen(InventoryType::Coin));
    EXPECT_TRUE(IsOnScreen(InventoryType::Diamond));
    EXPECT_FALSE(IsOnScreen(InventoryType::ExtraLife));
    EXPECT_FALSE(IsOnScreen(InventoryType::Cup));
}

}  // namespace
}  // namespace UI::Panels::Testing
