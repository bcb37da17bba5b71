/*
 * Tests the two screen bases through a real UI frame: full screens that cover what lies beneath,
 * and popups over a dimmed background. A full screen, once its opening ends, sets lower screens to
 * alpha 0, stops their animators and moves the camera aside; closing undoes this before the slide
 * out. Popups route close, claim and background taps to virtual operations and handle the cross
 * promotion overlay. Settle runs transitions to their end, so checks before it see the state
 * mid-transition, and the journal records the order of the screens' callbacks.
 */
#include "tests/screens/components/TestScreens.h"

#include "src/frameworks/ui_frame/UILayer.h"

#include "platform/core/Log.h"
#include "platform/render/Animator.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UI::Components::Testing
{
namespace
{

using Platform::Vector3;

class FullScreenTest : public ScreenBasesFixture
{
protected:
    Vector3 CameraAt() const { return rig.camera->GetTransform().GetLocalPosition(); }
    // Where the camera stands while no full screen covers the scene. A cover changes x and leaves
    // y and z as they are.
    static constexpr Vector3 CameraHome{0.0f, 5.0f, -10.0f};
};

TEST_F(FullScreenTest, HidesTheScreensBeneathOnlyOnceItsOpenTransitionHasEnded)
{
    // These four cover the different cases: a screen that can be hidden, one without an alpha
    // group, one placed after the store in its layer, and one in a higher layer.
    frame->Open<MenuPanel>();
    frame->Open<PlainPanel>();
    frame->Open<AfterPanel>();
    frame->Open<TopPanel>();
    MenuPanel& menu = *frame->GetScreen<MenuPanel>();

    frame->Open<StoreScreen>(StoreProperties("items"));
    StoreScreen& store = *frame->GetScreen<StoreScreen>();
    EXPECT_EQ(store.Properties->Tab, "items");
    // Hiding now would leave a gap behind a store that is still sliding in, so the menu and the
    // camera must be untouched until the transition ends.
    EXPECT_FALSE(store.IsCovering()) << "the slide is still playing";
    EXPECT_FLOAT_EQ(AlphaOf(menu), 1.0f);
    EXPECT_EQ(CameraAt(), CameraHome);

    Settle();
    ASSERT_TRUE(store.IsShown());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Store.OnOpened"}));
    EXPECT_FLOAT_EQ(AlphaOf(menu), 0.0f);
    // Alpha alone would leave the menu animating unseen, so its animator is switched off as well,
    // and has to be switched on again at restore.
    EXPECT_FALSE(menu.animator->IsEnabled());
    EXPECT_TRUE(menu.IsVisible()) << "a hidden screen stays open for the frame";
    // After the store in its own layer, or in a layer drawn above: untouched.
    EXPECT_FLOAT_EQ(AlphaOf(*frame->GetScreen<AfterPanel>()), 1.0f);
    EXPECT_FLOAT_EQ(AlphaOf(*frame->GetScreen<TopPanel>()), 1.0f);
    ASSERT_EQ(store.HiddenScreens().size(), 1u) << "the plain panel has no alpha group";
    EXPECT_EQ(store.HiddenScreens()[0].Get(), &menu);
    EXPECT_EQ(CameraAt(), (Vector3{100.0f, 5.0f, -10.0f}));
}

TEST_F(FullScreenTest, PutsEverythingBackBeforeItsCloseTransitionStarts)
{
    frame->Open<MenuPanel>();
    frame->Open<StoreScreen>(StoreProperties("shop"));
    Settle();
    MenuPanel& menu = *frame->GetScreen<MenuPanel>();
    StoreScreen& store = *frame->GetScreen<StoreScreen>();

    frame->Close<StoreScreen>();
    EXPECT_TRUE(store.IsVisible()) << "the slide out has only begun";
    // No frame has run since Close, so the restore happens inside that call and the menu is
    // already there when the store starts to uncover it.
    EXPECT_FLOAT_EQ(AlphaOf(menu), 1.0f);
    EXPECT_TRUE(menu.animator->IsEnabled());
    EXPECT_TRUE(store.HiddenScreens().empty());
    EXPECT_EQ(CameraAt(), CameraHome);

    Settle();
    EXPECT_FALSE(store.IsVisible());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Store.OnOpened", "Store.OnClosing"}));
}

TEST_F(FullScreenTest, LeavesAScreenThatWasNotShownAlone)
{
    MenuPanel& menu = *frame->GetScreen<MenuPanel>();
    menu.canvasGroup->SetAlpha(0.4f);  // closed, part-way through some fade of its own
    frame->Open<StoreScreen>(StoreProperties("shop"));
    Settle();
    // The menu opens while the store already covers, so it is missing from the store's list of
    // hidden screens. Closing the store must not write an alpha it never saved.
    frame->Open<MenuPanel>();
    frame->Close<StoreScreen>();
    Settle();
    EXPECT_FLOAT_EQ(AlphaOf(menu), 0.4f) << "not hidden, so not restored either";
}

TEST_F(FullScreenTest, TwoFullScreensEachRestoreWhatTheySaved)
{
    frame->Open<MenuPanel>();
    frame->Open<StoreScreen>(StoreProperties("shop"));
    Settle();
    frame->Open<RankUpScreen>();
    Settle();
    RankUpScreen& rankUp = *frame->GetScreen<RankUpScreen>();
    StoreScreen& store = *frame->GetScreen<StoreScreen>();
    EXPECT_EQ(CameraAt(), (Vector3{200.0f, 5.0f, -10.0f}));
    EXPECT_FLOAT_EQ(AlphaOf(store), 0.0f) << "the store lies in a layer beneath";
    // The menu is counted too, although the store had already hidden it. Closing in reverse order
    // then works: the rank screen gives back what it found, and the store later gives back the
    // original.
    EXPECT_EQ(rankUp.HiddenScreens().size(), 2u);

    frame->Close<RankUpScreen>();
    Settle();
    // Back to the store's own position and not home, since the store is still covering.
    EXPECT_EQ(CameraAt(), (Vector3{100.0f, 5.0f, -10.0f}));
    EXPECT_FLOAT_EQ(AlphaOf(store), 1.0f);
    frame->Close<StoreScreen>();
    Settle();
    EXPECT_EQ(CameraAt(), CameraHome);
    EXPECT_FLOAT_EQ(AlphaOf(*frame->GetScreen<MenuPanel>()), 1.0f);
}

TEST_F(FullScreenTest, AHiddenScreenDestroyedMeanwhileIsPassedOverOnRestore)
{
    frame->Open<HudPanel>();
    frame->Open<StoreScreen>(StoreProperties("shop"));
    Settle();
    ASSERT_EQ(frame->GetScreen<StoreScreen>()->HiddenScreens().size(), 1u);
    // The panel goes away while the store still lists it. The restore has to skip that entry and
    // carry on, which the camera's return shows.
    frame->Close<HudPanel>();  // destroyed on close
    rig.Frames();
    ASSERT_EQ(frame->GetScreen<HudPanel>(), nullptr);
    frame->Close<StoreScreen>();
    Settle();
    EXPECT_EQ(CameraAt(), CameraHome);
}

TEST_F(FullScreenTest, AScreenClosedWhileOpeningMovesNothing)
{
    frame->Open<MenuPanel>();
    frame->Open<StoreScreen>(StoreProperties("shop"));
    // Three frames are less than the slide takes, so the close arrives before the store has
    // covered anything and there is nothing to undo.
    rig.Frames(3);
    frame->Close<StoreScreen>();
    Settle();
    EXPECT_FALSE(frame->IsVisible<StoreScreen>());
    EXPECT_EQ(CameraAt(), CameraHome);
    EXPECT_FLOAT_EQ(AlphaOf(*frame->GetScreen<MenuPanel>()), 1.0f);
}

TEST_F(FullScreenTest, AnOpeningThatEndsAfterTheCloseBeganHidesNothing)
{
    // Fade in and fade out are two transitions: closing mid-fade leaves the fade in running to its end.
    frame->Open<MenuPanel>();
    frame->Open<FadeCoverScreen>();
    rig.Frames(10);
    frame->Close<FadeCoverScreen>();
    Settle();
    EXPECT_FALSE(frame->IsVisible<FadeCoverScreen>());
    // The fade in still reaches its end after the close began. Covering at that point would hide
    // the menu with no later close to bring it back.
    EXPECT_FALSE(frame->GetScreen<FadeCoverScreen>()->IsCovering());
    EXPECT_FLOAT_EQ(AlphaOf(*frame->GetScreen<MenuPanel>()), 1.0f);
    EXPECT_EQ(CameraAt(), CameraHome);
}

TEST_F(FullScreenTest, RefusesPropertiesOfAnotherClass)
{
    // The capture has to exist before Open, because the refusal is logged during the opening and
    // the screen then stays closed.
    Platform::LogCapture log;
    frame->Open<StoreScreen>(OtherProperties());
    Settle();
    EXPECT_FALSE(frame->IsVisible<StoreScreen>());
    EXPECT_TRUE(log.Contains("Properties passed have wrong type!"));
}

class PopupTest : public ScreenBasesFixture
{
protected:
    RulesPopup& OpenRules()
    {
        frame->Open<RulesPopup>();
        Settle();
        return *frame->GetScreen<RulesPopup>();
    }
};

TEST_F(PopupTest, OpeningHidesTheOverlayAndPlaysTheDialogSound)
{
    // Calls recorded while the rig was set up are dropped, so the count of one belongs to this
    // opening.
    rig.core.publisher.ClearCalls();
    RulesPopup& popup = OpenRules();
    EXPECT_TRUE(popup.IsShown());
    EXPECT_EQ(rig.core.publisher.CallCount("HideCrossPromotion"), 1u);
    EXPECT_EQ(rig.Plays("DialogOpen"), 1u);
    EXPECT_EQ(popup.TitleText()->GetText(), "TOURNAMENT") << "the base leaves the title as the template wrote it";
    // Later children draw on top, so the opened popup has to be the last in its layer.
    EXPECT_EQ(ChildrenOf("Popups").back(), "RulesPopup");
}

TEST_F(PopupTest, EachControlReachesTheVirtualOperations)
{
    struct Case
    {
        const char* Control;
        std::vector<std::string> Journal;
        std::size_t ButtonSounds;
    };
    const Case cases[] = {
        {"close", {"Rules.Close"}, 1},
        {"background", {"Rules.Close"}, 1},
        // Claim plays "Button" and then Close plays it again, in the same instant: the audio manager's repeat
        // rule lets only the first of the two start.
        {"claim", {"Rules.Claim", "Rules.Close"}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Control);
        // All rounds share one rig, and the popup is reopened rather than rebuilt, so the journal,
        // the sounds and the overlay count must start from zero each time.
        Journal().clear();
        rig.core.audioDevice.ClearRecords();
        rig.crossPromo.Calls = 0;
        RulesPopup& popup = OpenRules();
        const std::string control = c.Control;
        Platform::UI::Button* button = control == "close"  ? popup.CloseButton()
                                       : control == "claim" ? popup.ClaimButton()
                                                            : popup.backgroundClose.Get();
        button->Press();
        // Checked before Settle: the button reaches Close, the sound and the overlay offer within
        // the press itself, while the popup is still on its way out.
        EXPECT_EQ(Journal(), c.Journal);
        EXPECT_EQ(rig.Plays("Button"), c.ButtonSounds);
        EXPECT_EQ(rig.crossPromo.Calls, 1) << "the overlay is offered again once";
        Settle();
        EXPECT_FALSE(popup.IsVisible());
        EXPECT_FALSE(frame->GetLayer("Popups").GetBackgroundBlocker()->IsActiveSelf());
    }
}

TEST_F(PopupTest, ATapOnTheDimmedBackgroundDismissesThePopup)
{
    OpenRules();
    // A point near the canvas corner lies outside the dialog. Going through a real tap also proves
    // that the background receives touches there, which pressing the button directly would not.
    const Platform::UI::UiSystem::TapResult tap = rig.ui.TapAt({40.0f, 40.0f});
    ASSERT_NE(tap.Hit, nullptr);
    EXPECT_EQ(tap.Hit->GetName(), "Background");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Rules.Close"}));
    Settle();
    EXPECT_FALSE(frame->IsVisible<RulesPopup>());
}

TEST_F(PopupTest, APopupWithoutControlsOpensClosesAndIsMadeAgain)
{
    frame->Open<BarePopup>();
    Settle();
    BarePopup& popup = *frame->GetScreen<BarePopup>();
    // A template may leave out each of these controls, and opening and closing must then work
    // without them.
    EXPECT_EQ(popup.CloseButton(), nullptr);
    EXPECT_EQ(popup.ClaimButton(), nullptr);
    EXPECT_EQ(popup.TitleText(), nullptr);

    popup.Close();
    Settle();
    EXPECT_EQ(frame->GetScreen<BarePopup>(), nullptr) << "destroyed on close";
    frame->Open<BarePopup>();
    Settle();
    ASSERT_NE(frame->GetScreen<BarePopup>(), nullptr);
    // This popup is destroyed on close, so opening it again makes a new instance with its own
    // OnCreated, unlike the rules popup, which stays in the layer switched off.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Bare.OnCreated", "Bare.OnDestroyed", "Bare.OnCreated"}));
    EXPECT_EQ(rig.crossPromo.Calls, 1);
}

TEST_F(PopupTest, TheBackKeyClosesTheTopPopupAndTheDimmingFollows)
{
    OpenRules();
    frame->Open<BarePopup>();
    Settle();
    // The blocker sits directly below the top popup, so the rules popup beneath it is dimmed and
    // shielded from touches.
    EXPECT_EQ(ChildrenOf("Popups"), (std::vector<std::string>{"RankUpScreen(off)", "RulesPopup", "BackgroundBlocker", "BarePopup"}));

    PressBack();
    Settle();
    EXPECT_EQ(frame->GetScreen<BarePopup>(), nullptr);
    EXPECT_TRUE(frame->IsVisible<RulesPopup>());
    // After the top popup goes, the blocker moves down one place so that the remaining popup is in
    // front of it again; after the last one closes it is switched off.
    EXPECT_EQ(ChildrenOf("Popups"), (std::vector<std::string>{"RankUpScreen(off)", "BackgroundBlocker", "RulesPopup"}));

    PressBack();
    Settle();
    EXPECT_FALSE(frame->IsVisible<RulesPopup>());
    EXPECT_EQ(ChildrenOf("Popups"), (std::vector<std::string>{"RulesPopup(off)", "RankUpScreen(off)", "BackgroundBlocker(off)"}));
}

}  // namespace
}  // namespace UI::Components::Testing
