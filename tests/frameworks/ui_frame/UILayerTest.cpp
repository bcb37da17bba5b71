/*
 * Drives the popup and panel layers through a real frame and checks which popup the dimming
 * blocker sits under, when pointer input is switched off, and what stops when a screen is
 * destroyed. LayerFixture registers a template per test screen and adds its entries to the
 * settings before a test calls StartFrame. Tests then open and close screens by class and pump the
 * runtime until the frame reports the state they wait for. Results come back through the shared
 * journal, the static Work counters and the click counts, which SetUp resets because they outlive
 * a single test.
 */
#include "src/frameworks/ui_frame/UILayer.h"

#include "tests/frameworks/ui_frame/UIFrameFixture.h"

#include "src/frameworks/ui_frame/transitions/LegacyAnimationScreenTransition.h"
#include "src/frameworks/ui_frame/transitions/ScaleScreenTransition.h"
#include "src/frameworks/ui_frame/transitions/SlideScreenTransition.h"

#include "platform/core/Routine.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/ClipPlayer.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenId.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Kestrane::UIFramework::Testing
{
namespace
{

class ScalePopup final : public JournalScreen<>
{
};
class SlidePopup final : public JournalScreen<>
{
};
class ClipPopup final : public JournalScreen<>
{
};
class FadePanel final : public JournalScreen<>
{
};

/// What a busy screen's own work did: a routine ticking every frame, a long tween of a child's alpha,
/// and a delayed call tagged with the screen. Counted outside the screen, since the point is whether
/// any of it still runs once the screen is gone.
struct Work
{
    int Ticks = 0;
    int TweenSteps = 0;
    int DelayedCalls = 0;
};

/// Fades in and out, and starts its work once open. N tells the panel and the popup classes apart.
template <int N>
class BusyScreen final : public JournalScreen<>
{
public:
    // Static, so a test can read the counts after the screen object is destroyed. Each value of N
    // has its own copy, which keeps the panel's work out of the popup's numbers.
    static inline Work Done;
    // The counts at the moment OnClosed ran. A popup keeps working while its closing transition
    // plays, so counts taken when Close is called would be too early to compare with.
    static inline Work AtClosed;
    // Set by the template builder to an image on a child object. The reference is weak, so
    // OnOpened checks it before starting the fade.
    Platform::WeakRef<Platform::UI::Image> Glow;

protected:
    void OnOpened() override
    {
        JournalScreen::OnOpened();
        StartRoutine(Tick());
        // Ten seconds outlasts the 90 frames the tests wait after a close, so a fade that was not
        // stopped would still be adding steps when the counts are compared.
        if (Platform::UI::Image* glow = Glow.Get())
            Platform::UI::UiTweens::Fade(*glow, 0.0f, 10.0f).OnUpdate([] { ++Done.TweenSteps; });
        // The callback captures nothing and belongs to no component, so the id is what ties it to
        // this screen. If it survived the screen it would still run and show up in DelayedCalls.
        Platform::Tween::DelayedCall(1.0f, [] { ++Done.DelayedCalls; }, Platform::TimeMode::Real).SetId(Platform::TweenId(*this));
    }
    void OnClosed() override
    {
        JournalScreen::OnClosed();
        // Taken in OnClosed, before the popup is destroyed, so later growth of Done means that
        // work outlived the close.
        AtClosed = Done;
    }

private:
    // The loop has no exit of its own: it ends when the routine is stopped from outside. It counts
    // before it waits, so the first resumption already adds a tick.
    Platform::Routine Tick()
    {
        while (true)
        {
            ++Done.Ticks;
            co_await Platform::NextFrame{};
        }
    }
};
using BusyPanel = BusyScreen<0>;
using BusyPopup = BusyScreen<1>;

/// Touches: a panel covered by one button, and a popup with a button in its middle.
struct Clicks
{
    int Panel = 0;
    int Popup = 0;
};
Clicks& ClickCount()
{
    // One object shared by the button listeners and the tests. Listeners look it up at click time,
    // so SetUp can reset it by assigning through the returned reference.
    static Clicks clicks;
    return clicks;
}
class ButtonPanel final : public JournalScreen<>
{
};
class ButtonPopup final : public JournalScreen<>
{
};

// Takes the base screen type so that it can be registered directly as the FadePanel builder and
// also be called from the other builders. Both transitions sit on the same root and differ in
// fadeOut; the screen keeps plain pointers to them, so they have to stay on that root as long as
// the screen uses them.
void AddFades(Platform::SceneObject& root, UIScreenBase& screen)
{
    auto& in = root.AddComponent<Pelacor::UI::SimpleFadeTransition>();
    auto& out = root.AddComponent<Pelacor::UI::SimpleFadeTransition>();
    out.fadeOut = true;
    screen.animIn = &in;
    screen.animOut = &out;
}

// The pointer to member chooses which count a click raises: &Clicks::Panel or &Clicks::Popup. The
// button is returned so that the caller can still change its layout, as the panel does to stretch
// it.
Platform::UI::Button& AddButton(Platform::SceneObject& root, const std::string& name, Platform::Vector2 size, int Clicks::*counter)
{
    Platform::SceneObject& child = root.CreateChild(name);
    auto& rect = Platform::UI::RectTransform::Ensure(child);
    rect.SetSizeDelta(size);
    child.AddComponent<Platform::UI::Image>().SetColor({0.2f, 0.6f, 1.0f, 1.0f});
    auto& button = child.AddComponent<Platform::UI::Button>();
    button.OnClick().AddListener([counter] { ++(ClickCount().*counter); });
    return button;
}

// Scales from 0 at the start to 1 at 0.3 seconds, where the clip also ends. The last key has to be
// full scale, because the transition test expects a scale of one once the popup is open.
std::shared_ptr<const Platform::AnimationClip> GrowClip()
{
    auto clip = std::make_shared<Platform::AnimationClip>();
    clip->Length = 0.3f;
    Platform::AnimationTrack grow;
    grow.Property = Platform::AnimatedProperty::LocalScale;
    grow.Keys = {{0.0f, {0.0f, 0.0f, 0.0f, 0.0f}}, {0.3f, {1.0f, 1.0f, 1.0f, 0.0f}}};
    clip->Tracks.push_back(grow);
    return clip;
}

/// The frame of UIFrameFixture, with a popup of every timed transition kind, busy screens that are
/// destroyed on close, and screens with buttons.
class LayerFixture : public UIFrameFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the entries added below go into the layers it has set
        // up. Tests call StartFrame themselves, after the templates and entries are in place.
        UIFrameFixture::SetUp();
        Journal().clear();
        BusyPanel::Done = {};
        BusyPopup::Done = {};
        ClickCount() = {};
        Platform::Resources& resources = runtime.GetResources();
        ScreenTemplates::Register<ScalePopup>(resources, "UI/Test/ScalePopup", [](Platform::SceneObject& root, ScalePopup& popup) {
            auto& in = root.AddComponent<Pelacor::UI::Navbar::ScaleScreenTransition>();
            auto& out = root.AddComponent<Pelacor::UI::Navbar::ScaleScreenTransition>();
            in.doFade = true;
            out.isOutAnimation = true;
            out.doFade = true;
            popup.animIn = &in;
            popup.animOut = &out;
        });
        ScreenTemplates::Register<SlidePopup>(resources, "UI/Test/SlidePopup", [](Platform::SceneObject& root, SlidePopup& popup) {
            auto& in = root.AddComponent<Pelacor::UI::Navbar::SlideScreenTransition>();
            auto& out = root.AddComponent<Pelacor::UI::Navbar::SlideScreenTransition>();
            in.SetOrigin(Pelacor::UI::Navbar::Position::Bottom);
            in.doFade = true;
            out.SetOrigin(Pelacor::UI::Navbar::Position::Bottom);
            out.isOutAnimation = true;
            popup.animIn = &in;
            popup.animOut = &out;
        });
        ScreenTemplates::Register<ClipPopup>(resources, "UI/Test/ClipPopup", [](Platform::SceneObject& root, ClipPopup& popup) {
            root.AddComponent<Platform::ClipPlayer>();
            auto& in = root.AddComponent<Pelacor::UI::Navbar::LegacyAnimationScreenTransition>();
            auto& out = root.AddComponent<Pelacor::UI::Navbar::LegacyAnimationScreenTransition>();
            // Opening and closing share one clip: forwards it grows the popup from 0 to 1, and
            // playReverse on the closing transition takes it back from 1 to 0.
            in.clip = GrowClip();
            out.clip = in.clip;
            out.playReverse = true;
            popup.animIn = &in;
            popup.animOut = &out;
        });
        ScreenTemplates::Register<FadePanel>(resources, "UI/Test/FadePanel", AddFades);
        // The screen parameter is generic because BusyPanel and BusyPopup are unrelated
        // instantiations, and the builder needs the concrete type to set Glow.
        auto busy = [](Platform::SceneObject& root, auto& screen) {
            AddFades(root, screen);
            Platform::SceneObject& glow = root.CreateChild("Glow");
            Platform::UI::RectTransform::Ensure(glow).SetSizeDelta({100.0f, 100.0f});
            screen.Glow = &glow.AddComponent<Platform::UI::Image>();
        };
        ScreenTemplates::Register<BusyPanel>(resources, "UI/Test/BusyPanel", busy);
        ScreenTemplates::Register<BusyPopup>(resources, "UI/Test/BusyPopup", busy);
        // No transitions are assigned here, so the touch test runs a single frame after opening
        // before it taps. The zero size does not matter, as the button is stretched over its
        // parent straight away.
        ScreenTemplates::Register<ButtonPanel>(resources, "UI/Test/ButtonPanel", [](Platform::SceneObject& root, ButtonPanel&) {
            Platform::UI::RectTransform::Ensure(AddButton(root, "PanelButton", {0.0f, 0.0f}, &Clicks::Panel).GetSceneObject())
                .StretchToParent();
        });
        ScreenTemplates::Register<ButtonPopup>(resources, "UI/Test/ButtonPopup", [](Platform::SceneObject& root, ButtonPopup& popup) {
            AddFades(root, popup);
            AddButton(root, "PopupButton", {400.0f, 200.0f}, &Clicks::Popup);
        });

        // Panels, then popups, each after the fixture's own entries.
        settings.layers[0].Screens.push_back(Entry("UI/Test/FadePanel"));
        settings.layers[0].Screens.push_back(Entry("UI/Test/BusyPanel", false, true, true));
        settings.layers[0].Screens.push_back(Entry("UI/Test/ButtonPanel"));
        for (const char* path : {"UI/Test/ScalePopup", "UI/Test/SlidePopup", "UI/Test/ClipPopup", "UI/Test/ButtonPopup"})
            settings.layers[1].Screens.push_back(Entry(path, true));
        settings.layers[1].Screens.push_back(Entry("UI/Test/BusyPopup", true, true, true));
    }

    // Looks the layer up through the frame, so it can be used after StartFrame, not before.
    // Blocker also dereferences the layer's blocker without a check.
    UILayer& Popups() const { return frame->GetLayer("Popups"); }
    Platform::SceneObject& Blocker() const { return *Popups().GetBackgroundBlocker(); }

    // Returns once the opening transition is over, since IsShown turns true then. The limit of 120
    // makes a transition that does not finish fail instead of hanging. A failed ASSERT leaves this
    // helper but not the calling test, which carries on.
    template <class T>
    void OpenAndWait()
    {
        frame->Open<T>();
        ASSERT_TRUE(runtime.RunUntil([this] { return frame->IsShown<T>(); }, 120));
    }

    // Waits on IsVisible, not IsShown: a closing screen stays visible until its transition ends,
    // so this returns after the whole close has played.
    template <class T>
    void CloseAndWait()
    {
        frame->Close<T>();
        ASSERT_TRUE(runtime.RunUntil([this] { return !frame->IsVisible<T>(); }, 120));
    }

    /// The blocker is shown and is the sibling right under the named popup.
    ::testing::AssertionResult BlockerIsRightUnder(const std::string& popupName) const
    {
        // Names come in sibling order, and an inactive child carries an "(off)" suffix. Searching
        // for the bare names therefore also requires both the popup and the blocker to be active.
        const std::vector<std::string> names = ChildrenOf("Popups");
        const auto popup = std::find(names.begin(), names.end(), popupName);
        const auto blocker = std::find(names.begin(), names.end(), "BackgroundBlocker");
        // The check against begin must come before popup - 1 is formed. With ScalePopup,
        // BackgroundBlocker, SlidePopup, the popup is at index 2 and the blocker at 1, so
        // SlidePopup passes. A missing blocker is end, which cannot equal popup - 1.
        if (popup == names.end() || popup == names.begin() || blocker != popup - 1)
        {
            std::string order;
            for (const std::string& name : names)
                order += name + " ";
            return ::testing::AssertionFailure() << "children: " << order;
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(LayerFixture, PopupsOfEveryTimedTransitionOpenAndCloseWhilePlayIsStopped)
{
    StartFrame();
    // With game time stopped, a transition that ran on scaled time would make no progress and
    // RunUntil would hit its limit.
    runtime.GetClock().SetTimeScale(0.0f);
    auto check = [this]<class T>(const char* name) {
        SCOPED_TRACE(name);
        frame->Open<T>();
        // Checked before any frame runs: input has to be blocked by the Open call itself, or a
        // touch in the same frame could reach the screens below.
        EXPECT_FALSE(PointerInputOn());
        ASSERT_TRUE(runtime.RunUntil([this] { return frame->IsShown<T>(); }, 120));
        EXPECT_TRUE(PointerInputOn());
        // Catches a scale or clip transition that ends short of its final value and leaves the
        // popup slightly shrunk.
        EXPECT_EQ(frame->GetScreen<T>()->GetTransform().GetLocalScale(), Platform::Vector3::One());
        frame->Close<T>();
        EXPECT_FALSE(PointerInputOn());
        ASSERT_TRUE(runtime.RunUntil([this] { return !frame->IsVisible<T>(); }, 120));
        EXPECT_TRUE(PointerInputOn());
        EXPECT_FALSE(Blocker().IsActiveSelf());
    };
    // The template argument cannot be deduced from the call, so the lambda's operator has to be
    // named. An ASSERT failing inside ends that one check, and the next kind still runs.
    check.operator()<FadePopup>("fade");
    check.operator()<ScalePopup>("scale");
    check.operator()<SlidePopup>("slide");
    check.operator()<ClipPopup>("clip");

    // The delayed dimming waits for game time, but the popup itself comes and goes.
    frame->OpenScreenWithDelay<FadePopup>(0.5f);
    ASSERT_TRUE(runtime.RunUntil([this] { return frame->IsShown<FadePopup>(); }, 120));
    EXPECT_TRUE(PointerInputOn());
    CloseAndWait<FadePopup>();
    EXPECT_TRUE(PointerInputOn());
    EXPECT_FALSE(Blocker().IsActiveSelf());
}

TEST_F(LayerFixture, ARefusedPopupLeavesPointerInputOnEvenWhilePlayIsStopped)
{
    StartFrame();
    runtime.GetClock().SetTimeScale(0.0f);
    Platform::LogCapture log;
    // InfoPopup is opened elsewhere with InfoProperties, so this type is refused. The plain and
    // the delayed open are both tried, which is why two messages are expected.
    frame->Open<InfoPopup>(OtherProperties{});
    frame->OpenScreenWithDelay<InfoPopup>(0.2f, OtherProperties{});
    EXPECT_EQ(log.Count("Properties passed have wrong type!"), 2u);
    EXPECT_FALSE(frame->IsVisible<InfoPopup>());
    EXPECT_TRUE(PointerInputOn());
    EXPECT_FALSE(Blocker().IsActiveSelf());
    // A popup opening meanwhile still gets its block, and gives it back once open.
    frame->Open<FadePopup>();
    // Refused while FadePopup is still opening. The refusal must not release the block that
    // FadePopup holds, nor add one that nobody gives back; the two input checks below cover both
    // cases.
    frame->Open<InfoPopup>(OtherProperties{});
    EXPECT_FALSE(PointerInputOn());
    ASSERT_TRUE(runtime.RunUntil([this] { return frame->IsShown<FadePopup>(); }, 120));
    EXPECT_TRUE(PointerInputOn());
}

TEST_F(LayerFixture, WithThreeAnimatedPopupsTheBlockerEndsRightUnderTheTopmostOneLeft)
{
    StartFrame();
    OpenAndWait<ScalePopup>();
    OpenAndWait<FadePopup>();
    OpenAndWait<SlidePopup>();
    EXPECT_TRUE(BlockerIsRightUnder("SlidePopup"));

    // The middle one: stepping the blocker down once at the start and once at the end of the close
    // would leave it under ScalePopup, which would then show undimmed under the top popup.
    frame->Close<FadePopup>();
    EXPECT_TRUE(BlockerIsRightUnder("SlidePopup"));
    ASSERT_TRUE(runtime.RunUntil([this] { return !frame->IsVisible<FadePopup>(); }, 120));
    // A closed popup is moved to the bottom of the siblings, so it cannot end up between the
    // blocker and the popup that stays on top.
    EXPECT_EQ(ChildrenOf("Popups").front(), "FadePopup(off)");
    EXPECT_TRUE(BlockerIsRightUnder("SlidePopup"));

    // The top one: the blocker drops under the one left at the start of the close.
    OpenAndWait<FadePopup>();
    EXPECT_TRUE(BlockerIsRightUnder("FadePopup"));
    frame->Close<FadePopup>();
    EXPECT_TRUE(BlockerIsRightUnder("SlidePopup"));
    ASSERT_TRUE(runtime.RunUntil([this] { return !frame->IsVisible<FadePopup>(); }, 120));
    EXPECT_TRUE(BlockerIsRightUnder("SlidePopup"));

    // Two closes at once, whichever ends first: the blocker waits under the one that stays.
    OpenAndWait<FadePopup>();
    frame->Close<FadePopup>();
    // Staggers the two closes, so the second starts when the first is already under way.
    runtime.RunFrames(10);
    frame->Close<SlidePopup>();
    // FadePopup and SlidePopup may both still be on screen here, but a closing popup no longer
    // counts as topmost, so the blocker is already under ScalePopup.
    EXPECT_TRUE(BlockerIsRightUnder("ScalePopup"));
    ASSERT_TRUE(runtime.RunUntil([this] { return !frame->IsVisible<FadePopup>() && !frame->IsVisible<SlidePopup>(); }, 120));
    EXPECT_TRUE(BlockerIsRightUnder("ScalePopup"));
    EXPECT_TRUE(PointerInputOn());

    // The last one: the dimming goes at the start of its close.
    frame->Close<ScalePopup>();
    EXPECT_FALSE(Blocker().IsActiveSelf());
    ASSERT_TRUE(runtime.RunUntil([this] { return !frame->IsVisible<ScalePopup>(); }, 120));
    EXPECT_FALSE(Blocker().IsActiveSelf());
    EXPECT_TRUE(PointerInputOn());
}

TEST_F(LayerFixture, ASecondCloseWhileTheFirstPlaysChangesNothing)
{
    StartFrame();
    auto check = [this]<class T>(const char* name) {
        SCOPED_TRACE(name);
        // Cleared for each screen class, so the OnClosing count below covers this check alone.
        Journal().clear();
        OpenAndWait<T>();
        frame->Close<T>();
        runtime.RunFrames(5);
        frame->Close<T>();
        EXPECT_TRUE(frame->IsVisible<T>());  // not cut short
        ASSERT_TRUE(runtime.RunUntil([this] { return !frame->IsVisible<T>(); }, 120));
        EXPECT_TRUE(PointerInputOn());
        const std::string closing = Platform::TypeName::Short<T>() + ".OnClosing";
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), closing), 1);
        // Opened again, it stays open: no close left over from the second request comes back for it.
        OpenAndWait<T>();
        // Long enough for a leftover close to start and finish; the screen must still be shown
        // afterwards.
        runtime.RunFrames(120);
        EXPECT_TRUE(frame->IsShown<T>());
        EXPECT_TRUE(PointerInputOn());
    };
    // Keeps a popup open underneath, so the blocker has another popup it could wrongly end up
    // under. The check leaves its screen open, which the blocker test after it relies on.
    frame->Open<InfoPopup>(InfoProperties("under"));
    check.operator()<FadePopup>("popup");
    EXPECT_TRUE(BlockerIsRightUnder("FadePopup"));
    check.operator()<FadePanel>("panel");
}

TEST_F(LayerFixture, DestroyingAScreenOnCloseStopsItsTweensAndRoutinesFirst)
{
    StartFrame();
    {
        SCOPED_TRACE("panel: destroyed at once, while its close still plays");
        OpenAndWait<BusyPanel>();
        runtime.RunFrames(2);
        // Proves that the work was running before the close. Without these two checks, counts
        // stuck at zero would pass the comparisons below.
        EXPECT_GT(BusyPanel::Done.Ticks, 0);
        EXPECT_GT(BusyPanel::Done.TweenSteps, 0);
        frame->Close<BusyPanel>();
        // A copy, so later steps change Done and not this value. The panel is destroyed within
        // Close, which makes this the right point to compare from.
        const Work atClose = BusyPanel::Done;
        EXPECT_EQ(frame->GetScreen<BusyPanel>(), nullptr);
        runtime.RunFrames(90);  // past the delayed call's second
        EXPECT_EQ(BusyPanel::Done.Ticks, atClose.Ticks);
        EXPECT_EQ(BusyPanel::Done.TweenSteps, atClose.TweenSteps);
        EXPECT_EQ(BusyPanel::Done.DelayedCalls, 0);
    }
    {
        SCOPED_TRACE("popup: destroyed when its close has played");
        OpenAndWait<BusyPopup>();
        frame->Close<BusyPopup>();
        // Waits for the screen to be gone, not just hidden, because destruction is what should
        // stop its work.
        ASSERT_TRUE(runtime.RunUntil([this] { return frame->GetScreen<BusyPopup>() == nullptr; }, 120));
        runtime.RunFrames(90);
        EXPECT_EQ(BusyPopup::Done.TweenSteps, BusyPopup::AtClosed.TweenSteps);
        EXPECT_EQ(BusyPopup::Done.DelayedCalls, 0);
    }
    // One for the panel and one for the popup: the journal is not cleared between the two blocks.
    EXPECT_EQ(std::count_if(Journal().begin(), Journal().end(), [](const std::string& line) { return line.ends_with(".OnDestroyed"); }), 2);
}

TEST_F(LayerFixture, ScreensGoingWithTheFrameStopTheirWorkToo)
{
    StartFrame();
    OpenAndWait<BusyPanel>();
    // No Close comes first, so the delayed call is still pending when the screen goes down with
    // its parent.
    runtime.Destroy(frame->GetSceneObject());
    runtime.RunFrames(90);
    EXPECT_EQ(BusyPanel::Done.DelayedCalls, 0);
}

TEST_F(LayerFixture, TouchesReachTheTopmostScreenAndNothingWhileAPopupTransitionPlays)
{
    StartFrame();
    // The popup's button is 400 by 200 around this point, so it covers x from 340 to 740 and y
    // from 860 to 1060. The corner point lies outside it but still on the stretched panel button.
    const Platform::Vector2 centre{540.0f, 960.0f};
    const Platform::Vector2 corner{100.0f, 100.0f};
    frame->Open<ButtonPanel>();
    runtime.RunFrame();
    ui.TapAt(centre);
    EXPECT_EQ(ClickCount().Panel, 1);

    frame->Open<ButtonPopup>();
    // Nothing at all is hit during the transition, not even the panel's button, which took a touch
    // at this same point just before.
    EXPECT_EQ(ui.RaycastTopmost(centre), nullptr);
    ui.TapAt(centre);
    EXPECT_EQ(ClickCount().Panel, 1);
    EXPECT_EQ(ClickCount().Popup, 0);

    ASSERT_TRUE(runtime.RunUntil([this] { return frame->IsShown<ButtonPopup>(); }, 120));
    ui.TapAt(centre);
    EXPECT_EQ(ClickCount().Popup, 1);
    // Around the popup the dimming takes the touch: the panel under it never hears of it.
    ASSERT_NE(ui.RaycastTopmost(corner), nullptr);
    EXPECT_EQ(ui.RaycastTopmost(corner)->GetName(), "BackgroundBlocker");
    ui.TapAt(corner);
    EXPECT_EQ(ClickCount().Panel, 1);

    // A popup whose alpha group is not interactable still keeps touches from what lies under it.
    frame->GetScreen<ButtonPopup>()->GetSceneObject().GetComponent<Platform::UI::AlphaGroup>()->SetInteractable(false);
    // Both counts stay at 1: the popup's button ignores the touch, and the panel does not receive
    // it either.
    ui.TapAt(centre);
    EXPECT_EQ(ClickCount().Popup, 1);
    EXPECT_EQ(ClickCount().Panel, 1);

    CloseAndWait<ButtonPopup>();
    // The corner reaches the panel again, which shows that the blocker went away with the popup.
    ui.TapAt(corner);
    EXPECT_EQ(ClickCount().Panel, 2);
}

}  // namespace
}  // namespace Kestrane::UIFramework::Testing
