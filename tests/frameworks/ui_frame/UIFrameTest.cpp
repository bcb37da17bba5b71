/*
 * Checks the frame from the outside: how it is built from settings, when screens are created, and
 * how opening, closing, the back key and delayed opens change visibility, hook order and pointer
 * input. Most popup tests read the layer's children in sibling order, because that order is the
 * drawing order and shows where the dimming blocker lies. A frame goes through two stages, built
 * and then initialised, and screens can be opened only after the second. Screens without
 * transitions finish within the call; the fading popup is used where the time between start and
 * end matters.
 */
#include "src/frameworks/ui_frame/UIFrame.h"

#include "tests/frameworks/ui_frame/UIFrameFixture.h"

#include "platform/render/Camera.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Kestrane::UIFramework::Testing
{
namespace
{

using Names = std::vector<std::string>;

TEST_F(UIFrameFixture, BuildsOneChildPerLayerInSettingsOrderStretchedOverTheCanvas)
{
    StartFrame();
    const std::vector<UILayer*> layers = frame->GetAllLayers();
    // Ends the test on a wrong count, since the loop below indexes a list of three names by layer
    // number.
    ASSERT_EQ(layers.size(), 3u);
    const char* names[] = {"Panels", "Popups", "TopPopups"};
    for (std::size_t i = 0; i < layers.size(); ++i)
    {
        SCOPED_TRACE(names[i]);
        const Platform::SceneObject& object = layers[i]->GetSceneObject();
        EXPECT_EQ(object.GetName(), names[i]);
        EXPECT_EQ(object.GetParent(), &frame->GetSceneObject());
        EXPECT_EQ(object.GetSiblingIndex(), static_cast<int>(i));
        EXPECT_EQ(&frame->GetLayer(names[i]), layers[i]);
        const auto* rect = Platform::UI::RectTransform::Of(object);
        ASSERT_NE(rect, nullptr);
        // Anchors from (0, 0) to (1, 1) with no size of its own make a layer exactly as large as
        // the canvas.
        EXPECT_EQ(rect->GetAnchorMin(), Platform::Vector2(0.0f, 0.0f));
        EXPECT_EQ(rect->GetAnchorMax(), Platform::Vector2(1.0f, 1.0f));
        EXPECT_EQ(rect->GetSizeDelta(), Platform::Vector2(0.0f, 0.0f));
    }
    // The layer is found by the class of a screen listed in it, whether or not that screen is
    // open.
    EXPECT_EQ(frame->GetLayer<InfoPopup>(), layers[1]);
    EXPECT_EQ(frame->GetLayer<AlertPopup>(), layers[2]);
    EXPECT_FALSE(layers[0]->IsPopupLayer());
    EXPECT_EQ(layers[0]->GetBackgroundBlocker(), nullptr);
    EXPECT_THROW(frame->GetLayer("Nowhere"), std::out_of_range);
}

// After building alone, questions by class answer null or false while a command throws. The back
// key must be harmless in this state too, as frames already run before Initialize.
TEST_F(UIFrameFixture, NothingIsKnownByClassBeforeInitialize)
{
    frame = &settings.BuildUIFrame();
    EXPECT_EQ(frame->GetLayer<MenuPanel>(), nullptr);
    EXPECT_EQ(frame->GetScreen<MenuPanel>(), nullptr);
    EXPECT_FALSE(frame->IsVisible<MenuPanel>());
    EXPECT_THROW(frame->Open<MenuPanel>(), std::logic_error);
    input.KeyDown(Platform::KeyCode::Escape);
    EXPECT_NO_THROW(runtime.RunFrame());
}

TEST_F(UIFrameFixture, BuildUIFrameSetsUpTheCanvasAndMatchesHeightOnlyOnWideScreens)
{
    struct Case
    {
        int Width;
        int Height;
        float ExpectedMatch;
    };
    // The switch lies between the last two distinct ratios: 1000 / 1350 is 0.7407 and matches
    // height, 1000 / 1351 is 0.7402 and does not. The tall phone at 0.5625 and the tablet at 0.75
    // lie on either side.
    const Case cases[] = {{1080, 1920, 0.0f}, {1000, 1350, 1.0f}, {1536, 2048, 1.0f}, {1000, 1351, 0.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.Width) + "x" + std::to_string(c.Height));
        // Has to come before the build, because the match is chosen from the screen's size at that
        // moment.
        runtime.GetDevice().SetScreen(c.Width, c.Height);
        UIFrame& built = settings.BuildUIFrame();
        const Platform::SceneObject& object = built.GetSceneObject();
        EXPECT_EQ(object.GetName(), "[UIFrame]");
        const auto* scaler = object.GetComponent<Platform::UI::CanvasScaler>();
        ASSERT_NE(scaler, nullptr);
        EXPECT_EQ(scaler->GetMatchWidthOrHeight(), c.ExpectedMatch);
        EXPECT_EQ(scaler->GetScaleMode(), Platform::UI::CanvasScaleMode::ScaleWithScreenSize);
        EXPECT_EQ(scaler->GetScreenMatchMode(), Platform::UI::ScreenMatchMode::Expand);
        EXPECT_EQ(scaler->GetReferenceResolution(), Platform::Vector2(1080.0f, 1920.0f));
        const Platform::UI::Canvas* canvas = built.GetMainCanvas();
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->GetSortingOrder(), 10000);
        EXPECT_EQ(canvas->GetSortingLayerName(), "UI");
        EXPECT_EQ(canvas->GetSortingLayerId(), Platform::SortingLayers::IdOf("UI"));
        EXPECT_EQ(canvas->GetRenderMode(), Platform::UI::CanvasRenderMode::ScreenSpaceCamera);
    }
}

// Creation goes layer by layer in the order of the settings, and each screen is announced before
// its own OnCreated. A listener can therefore hand a screen what it needs before the first hook
// runs.
TEST_F(UIFrameFixture, InitializeTakesTheCameraAndCreatesTheStartUpScreensHiddenAndOnce)
{
    Platform::SceneObject& cameraObject = scene->CreateObject("Main Camera");
    Platform::Camera& camera = cameraObject.AddComponent<Platform::Camera>();
    frame = &settings.BuildUIFrame();
    // Holds each screen's name and the last journal line at the time it was announced, which shows
    // what had already run by then.
    std::vector<std::string> seenAtCreation;
    frame->OnScreenCreated.AddListener([&](UIScreenBase& screen) {
        created.push_back(&screen);
        // Injection happens here; OnCreated must come after.
        seenAtCreation.push_back(Platform::TypeName::ShortOf(screen) + (Journal().empty() ? "" : " after " + Journal().back()));
        // The class map is filled only once every layer exists.
        if (!frame->IsInitialized())
        {
            EXPECT_EQ(frame->GetScreen<MenuPanel>(), nullptr);
        }
    });
    frame->Initialize(&camera);
    EXPECT_TRUE(frame->IsInitialized());
    EXPECT_EQ(frame->UICamera(), &camera);
    // A second call is refused, as it would create all start-up screens again.
    EXPECT_THROW(frame->Initialize(&camera), std::logic_error);

    // Not LazyPopup (on demand) and not HiddenPanel (refuses to be instantiated).
    EXPECT_EQ(Journal(), (Names{"MenuPanel.OnCreated", "HudPanel.OnCreated", "ChainPanel.OnCreated", "InfoPopup.OnCreated",
                                "ChoicePopup.OnCreated", "FadePopup.OnCreated", "AlertPopup.OnCreated", "LockPopup.OnCreated"}));
    EXPECT_EQ(seenAtCreation.front(), "MenuPanel");
    // The screen before it is completely created and its own OnCreated is not yet in the journal.
    EXPECT_EQ(seenAtCreation.back(), "LockPopup after AlertPopup.OnCreated");
    for (UIScreenBase* screen : created)
    {
        EXPECT_FALSE(screen->GetSceneObject().IsActiveSelf());
        EXPECT_FALSE(screen->IsVisible());
    }
    // Popup layers get their blocker after their screens, so it starts as the last child, switched
    // off. LazyPopup has no child yet.
    EXPECT_EQ(ChildrenOf("Popups"), (Names{"InfoPopup(off)", "ChoicePopup(off)", "FadePopup(off)", "BackgroundBlocker(off)"}));
    EXPECT_EQ(frame->GetScreen<MenuPanel>(), created[0]);
    EXPECT_EQ(frame->GetScreen<LazyPopup>(), nullptr);
    // A screen loaded on demand is known by class from the start: its layer is found although the
    // screen itself does not exist.
    EXPECT_NE(frame->GetLayer<LazyPopup>(), nullptr);

    frame->Open<LazyPopup>();
    frame->Open<MenuPanel>();
    EXPECT_EQ(created.size(), 9u);  // the on-demand screen, once; opening again creates nothing
    EXPECT_EQ(Platform::TypeName::ShortOf(*created.back()), "LazyPopup");
}

// Commands throw here because the class is not registered at all. A registered screen that has not
// been created is another matter: closing that one does nothing.
TEST_F(UIFrameFixture, AScreenThatCannotBeInstantiatedIsUnknownToTheFrame)
{
    StartFrame();
    EXPECT_EQ(frame->GetScreen<HiddenPanel>(), nullptr);
    EXPECT_EQ(frame->GetLayer<HiddenPanel>(), nullptr);
    EXPECT_THROW(frame->Open<HiddenPanel>(), std::logic_error);
    EXPECT_THROW(frame->Close<HiddenPanel>(), std::logic_error);
    EXPECT_THROW(frame->OpenScreenWithDelay<HiddenPanel>(1.0f), std::logic_error);
}

TEST_F(UIFrameFixture, ScreensWithoutTransitionsOpenAndCloseWithinTheCall)
{
    StartFrame();
    // Drops the OnCreated lines written at start-up, so the comparison below holds only what
    // opening and closing wrote.
    Journal().clear();
    frame->Open<MenuPanel>();
    EXPECT_TRUE(frame->IsVisible<MenuPanel>());
    EXPECT_TRUE(frame->IsShown<MenuPanel>());
    EXPECT_TRUE(frame->GetScreen<MenuPanel>()->GetSceneObject().IsActiveSelf());
    frame->Open<MenuPanel>();  // already open: no hook runs again
    frame->Close<MenuPanel>();
    frame->Close<MenuPanel>();  // already hidden
    EXPECT_FALSE(frame->IsVisible<MenuPanel>());
    EXPECT_FALSE(frame->IsShown<MenuPanel>());
    EXPECT_EQ(Journal(), (Names{"MenuPanel.OnOpening", "MenuPanel.OnOpened", "MenuPanel.OnClosing", "MenuPanel.OnClosed"}));
    EXPECT_NO_THROW(frame->Close<LazyPopup>());  // registered, never created
}

// Properties are stored on the screen and stay until others of the right class replace them, even
// across a close. A wrong class is logged and refuses the whole open, and the stored ones are left
// as they were.
TEST_F(UIFrameFixture, PropertiesAreDeliveredKeptAndCheckedForTheirClass)
{
    StartFrame();
    frame->Open<InfoPopup>(InfoProperties("first"));
    auto* popup = frame->GetScreen<InfoPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->Properties, nullptr);
    EXPECT_EQ(popup->Properties->Text, "first");

    frame->Close<InfoPopup>();
    EXPECT_EQ(popup->Properties->Text, "first");  // kept after closing
    frame->Open<InfoPopup>();
    EXPECT_EQ(popup->Properties->Text, "first");  // none given: the earlier ones stay
    frame->Open<InfoPopup>(std::make_shared<const InfoProperties>("second"));  // already open: stored anyway
    EXPECT_EQ(popup->Properties->Text, "second");
    frame->Close<InfoPopup>();

    Platform::LogCapture log;
    frame->Open<InfoPopup>(OtherProperties{});
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error,
                             "Properties passed have wrong type! (Kestrane.UIFramework.Testing.OtherProperties instead of "
                             "Kestrane.UIFramework.Testing.InfoProperties)"));
    EXPECT_FALSE(frame->IsVisible<InfoPopup>());
    EXPECT_EQ(popup->Properties->Text, "second");
    // A refused popup must not leave the interface without input or under a dimming with nothing on it.
    EXPECT_TRUE(PointerInputOn());
    EXPECT_FALSE(frame->GetLayer("Popups").GetBackgroundBlocker()->IsActiveSelf());
}

// An opened popup becomes the last child, with the blocker moved directly before it; a closed one
// goes to the front. From Info, Choice, Fade, blocker, opening Info thus gives Choice, Fade,
// blocker, Info.
TEST_F(UIFrameFixture, TheBlockerLiesDirectlyUnderTheTopPopup)
{
    StartFrame();
    frame->Open<InfoPopup>(InfoProperties("a"));
    EXPECT_EQ(ChildrenOf("Popups"), (Names{"ChoicePopup(off)", "FadePopup(off)", "BackgroundBlocker", "InfoPopup"}));
    frame->Open<ChoicePopup>();
    EXPECT_EQ(ChildrenOf("Popups"), (Names{"FadePopup(off)", "InfoPopup", "BackgroundBlocker", "ChoicePopup"}));
    // Opening again: no block, the popup comes back to the top with the blocker under it.
    frame->Open<InfoPopup>();
    EXPECT_TRUE(PointerInputOn());
    EXPECT_EQ(ChildrenOf("Popups"), (Names{"FadePopup(off)", "ChoicePopup", "BackgroundBlocker", "InfoPopup"}));

    frame->Close<InfoPopup>();
    // InfoPopup goes to the front and the blocker steps down under ChoicePopup, now the topmost
    // open one.
    EXPECT_EQ(ChildrenOf("Popups"), (Names{"InfoPopup(off)", "FadePopup(off)", "BackgroundBlocker", "ChoicePopup"}));
    // Closing a hidden popup leaves the dimming of the open one alone.
    frame->Close<FadePopup>();
    EXPECT_EQ(ChildrenOf("Popups"), (Names{"InfoPopup(off)", "FadePopup(off)", "BackgroundBlocker", "ChoicePopup"}));
    frame->Close<ChoicePopup>();
    EXPECT_FALSE(frame->GetLayer("Popups").GetBackgroundBlocker()->IsActiveSelf());
    EXPECT_FALSE(frame->GetLayer("Popups").IsAnyScreenVisible());
    EXPECT_TRUE(PointerInputOn());

    const Platform::SceneObject* blocker = frame->GetLayer("Popups").GetBackgroundBlocker();
    const auto* image = blocker->GetComponent<Platform::UI::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetColor(), Platform::Color(0.0f, 0.0f, 0.0f, 0.75f));
    // The alpha group is what lets the dimming be faded as a whole; the black of the image keeps
    // its 0.75.
    EXPECT_NE(blocker->GetComponent<Platform::UI::AlphaGroup>(), nullptr);
}

// Closing the top popup moves the blocker down by one popup only, not under all that are left.
// Closing one further below changes just that popup's place.
TEST_F(UIFrameFixture, WithThreePopupsTheBlockerStaysUnderTheTopOneLeft)
{
    StartFrame();
    frame->Open<InfoPopup>(InfoProperties("bottom"));
    frame->Open<ChoicePopup>();
    frame->Open<LazyPopup>();
    EXPECT_EQ(ChildrenOf("Popups"), (Names{"FadePopup(off)", "InfoPopup", "ChoicePopup", "BackgroundBlocker", "LazyPopup"}));
    frame->Close<LazyPopup>();
    // LazyPopup is destroyed at the end of the frame; until then it lies first, hidden.
    EXPECT_EQ(ChildrenOf("Popups"), (Names{"LazyPopup(off)", "FadePopup(off)", "InfoPopup", "BackgroundBlocker", "ChoicePopup"}));
    frame->Close<InfoPopup>();  // not the top one
    EXPECT_EQ(ChildrenOf("Popups"), (Names{"InfoPopup(off)", "LazyPopup(off)", "FadePopup(off)", "BackgroundBlocker", "ChoicePopup"}));
}

// Visible is true from the start of opening to the end of closing. Shown turns true only when the
// opening has ended and also lasts until the closing has. Pointer input is off in both
// transitions, which keeps a click or the back key from starting another change half-way.
TEST_F(UIFrameFixture, PointerInputIsOffWhileAPopupTransitionPlaysAndTheFlagsFollowTheTransitions)
{
    StartFrame();
    frame->Open<FadePopup>();
    EXPECT_FALSE(PointerInputOn());
    EXPECT_TRUE(frame->IsVisible<FadePopup>());
    EXPECT_FALSE(frame->IsShown<FadePopup>());
    EXPECT_TRUE(frame->GetLayer("Popups").GetBackgroundBlocker()->IsActiveSelf());

    PressBack();  // ignored while input is off
    EXPECT_TRUE(frame->IsVisible<FadePopup>());

    // The fade takes 30 frames and two were spent on the key press, so 60 is a generous limit that
    // still ends a test whose transition hangs.
    ASSERT_TRUE(runtime.RunUntil([&] { return frame->IsShown<FadePopup>(); }, 60));
    EXPECT_TRUE(PointerInputOn());
    EXPECT_EQ(Journal().back(), "FadePopup.OnOpened");

    frame->Close<FadePopup>();
    EXPECT_FALSE(PointerInputOn());
    // The only popup: its dimming goes at the start of the close, the popup itself at the end.
    EXPECT_FALSE(frame->GetLayer("Popups").GetBackgroundBlocker()->IsActiveSelf());
    EXPECT_TRUE(frame->IsVisible<FadePopup>());
    EXPECT_TRUE(frame->IsShown<FadePopup>());
    ASSERT_TRUE(runtime.RunUntil([&] { return !frame->IsVisible<FadePopup>(); }, 60));
    EXPECT_FALSE(frame->IsShown<FadePopup>());
    EXPECT_TRUE(PointerInputOn());
    EXPECT_EQ(ChildrenOf("Popups").front(), "FadePopup(off)");
}

// Unlike the case of a single popup, the blocker stays on during the close because InfoPopup still
// needs it.
TEST_F(UIFrameFixture, ClosingAnimatedPopupOverAnotherStepsTheBlockerDownUnderTheOneLeft)
{
    StartFrame();
    frame->Open<InfoPopup>(InfoProperties("under"));
    frame->Open<FadePopup>();
    runtime.RunUntil([&] { return frame->IsShown<FadePopup>(); }, 60);
    EXPECT_EQ(ChildrenOf("Popups"), (Names{"ChoicePopup(off)", "InfoPopup", "BackgroundBlocker", "FadePopup"}));
    frame->Close<FadePopup>();
    EXPECT_TRUE(frame->GetLayer("Popups").GetBackgroundBlocker()->IsActiveSelf());
    runtime.RunUntil([&] { return !frame->IsVisible<FadePopup>(); }, 60);
    EXPECT_EQ(ChildrenOf("Popups"), (Names{"FadePopup(off)", "ChoicePopup(off)", "BackgroundBlocker", "InfoPopup"}));
}

// Only the highest popup layer with something open is asked, and in it only the topmost popup. If
// that one does not allow closing, the key does nothing at all: with LockPopup over InfoPopup both
// stay.
TEST_F(UIFrameFixture, TheBackKeyClosesOnlyTheTopmostPopupOfTheHighestBusyLayerWhenItAllows)
{
    struct Case
    {
        const char* Name;
        std::vector<const char*> Open;  // in order
        std::vector<const char*> ExpectedVisibleAfter;
    };
    const Case cases[] = {
        {"nothing open", {}, {}},
        {"only panels", {"MenuPanel"}, {"MenuPanel"}},
        {"a closable popup", {"InfoPopup"}, {}},
        {"a popup that waits for a choice", {"ChoicePopup"}, {"ChoicePopup"}},
        {"the topmost of two", {"ChoicePopup", "InfoPopup"}, {"ChoicePopup"}},
        {"a choice on top of a closable one", {"InfoPopup", "ChoicePopup"}, {"InfoPopup", "ChoicePopup"}},
        {"the higher layer first", {"InfoPopup", "AlertPopup"}, {"InfoPopup"}},
        {"a higher layer that cannot close keeps the lower one open", {"InfoPopup", "LockPopup"}, {"InfoPopup", "LockPopup"}},
    };
    // The visible screens are collected in this order, so the expected lists above have to be
    // written in it too.
    const char* all[] = {"MenuPanel", "InfoPopup", "ChoicePopup", "AlertPopup", "LockPopup"};
    StartFrame();
    // Turns a name from the table into a call with the class as template argument. A name that is
    // not matched opens LockPopup, so a new screen in the table needs a branch here and in the
    // lambda below.
    auto open = [&](const std::string& name) {
        if (name == "MenuPanel")
            frame->Open<MenuPanel>();
        else if (name == "InfoPopup")
            frame->Open<InfoPopup>(InfoProperties("x"));
        else if (name == "ChoicePopup")
            frame->Open<ChoicePopup>();
        else if (name == "AlertPopup")
            frame->Open<AlertPopup>();
        else
            frame->Open<LockPopup>();
    };
    auto visible = [&](const std::string& name) {
        if (name == "MenuPanel")
            return frame->IsVisible<MenuPanel>();
        if (name == "InfoPopup")
            return frame->IsVisible<InfoPopup>();
        if (name == "ChoicePopup")
            return frame->IsVisible<ChoicePopup>();
        if (name == "AlertPopup")
            return frame->IsVisible<AlertPopup>();
        return frame->IsVisible<LockPopup>();
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Name);
        for (const char* name : c.Open)
            open(name);
        PressBack();
        std::vector<const char*> stillVisible;
        for (const char* name : all)
            if (visible(name))
                stillVisible.push_back(name);
        // Both lists are turned into strings first; comparing the char pointers themselves would
        // compare addresses, not text.
        EXPECT_EQ(Names(stillVisible.begin(), stillVisible.end()), Names(c.ExpectedVisibleAfter.begin(), c.ExpectedVisibleAfter.end()));
        // The frame is shared by all cases, so everything is closed between them. Closing a screen
        // that is not open does nothing, so the list need not follow the case.
        frame->Close<MenuPanel>();
        frame->Close<InfoPopup>();
        frame->Close<ChoicePopup>();
        frame->Close<AlertPopup>();
        frame->Close<LockPopup>();
    }
}

TEST_F(UIFrameFixture, ADestroyOnCloseScreenIsMadeAfreshOnEveryOpening)
{
    StartFrame();
    frame->Open<LazyPopup>();
    UIScreenBase* first = frame->GetScreen<LazyPopup>();
    ASSERT_NE(first, nullptr);
    // Tells whether the object still lives; the plain pointer could not be followed after the
    // destruction to find out.
    const Platform::WeakRef<UIScreenBase> firstRef(first);
    frame->Close<LazyPopup>();
    // The frame forgets the screen within Close, while the object itself goes at the end of the
    // frame. An open in between therefore cannot get the dying one back.
    EXPECT_EQ(frame->GetScreen<LazyPopup>(), nullptr);
    EXPECT_FALSE(frame->IsVisible<LazyPopup>());
    runtime.RunFrame();
    EXPECT_FALSE(firstRef.IsAlive());
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "LazyPopup.OnDestroyed"), 1);

    Journal().clear();
    const std::size_t createdBefore = created.size();
    frame->Open<LazyPopup>();
    // Counted instead of comparing pointers, since a new screen may be given the address of the
    // old one.
    EXPECT_EQ(created.size(), createdBefore + 1);
    EXPECT_EQ(Journal(), (Names{"LazyPopup.OnCreated", "LazyPopup.OnOpening", "LazyPopup.OnOpened"}));
    EXPECT_TRUE(frame->IsVisible<LazyPopup>());
}

TEST_F(UIFrameFixture, ScreensLiveUntilTheFrameIsDestroyed)
{
    StartFrame();
    frame->Open<MenuPanel>();
    // Leaves only what is written from the destruction on, so OnDestroyed lines can be counted
    // against the created screens.
    Journal().clear();
    runtime.Destroy(frame->GetSceneObject());
    runtime.RunFrame();
    // Every created screen got its OnDestroyed, opened or not.
    EXPECT_EQ(std::count_if(Journal().begin(), Journal().end(),
                            [](const std::string& line) { return line.ends_with(".OnDestroyed"); }),
              static_cast<long>(created.size()));
}

// ChainPanel opens InfoPopup from inside its own opening hook. The nested open is queued, so it is
// not visible inside the hook and its own hooks start only after ChainPanel.OnOpened. Running it
// at once would mix the hooks of the two screens.
TEST_F(UIFrameFixture, AScreenOpenedFromAnotherScreensHookOpensAfterItAndAboveIt)
{
    StartFrame();
    Journal().clear();
    frame->Open<ChainPanel>();
    EXPECT_EQ(Journal(), (Names{"ChainPanel.OnOpening", "ChainPanel.InfoVisibleInsideHook=0", "ChainPanel.OnOpened",
                                "InfoPopup.OnOpening", "InfoPopup.OnOpened"}));
    EXPECT_TRUE(frame->IsVisible<InfoPopup>());
    EXPECT_EQ(frame->GetScreen<InfoPopup>()->Properties->Text, "chained");
    // The queue has to be empty and idle again when the outer call returns, or later changes would
    // wait behind it.
    EXPECT_EQ(frame->GetChangeQueue().PendingCount(), 0u);
    EXPECT_FALSE(frame->GetChangeQueue().IsBusy());
}

// The screen is closed through its own method, without naming the frame, and the blocker must go
// just as with a close through the frame.
TEST_F(UIFrameFixture, ACloseButtonAsksTheLayerToClose)
{
    StartFrame();
    frame->Open<InfoPopup>(InfoProperties("x"));
    frame->GetScreen<InfoPopup>()->UI_Close();
    EXPECT_FALSE(frame->IsVisible<InfoPopup>());
    EXPECT_FALSE(frame->GetLayer("Popups").GetBackgroundBlocker()->IsActiveSelf());
}

// The delay concerns only the dimming: the popup itself is visible at once. The 0.5 s are 30
// frames, so the blocker is still off after 20 and on after 32, with the fade just begun.
TEST_F(UIFrameFixture, ADelayedOpenFadesTheDimmingInOnlyAfterTheDelay)
{
    StartFrame();
    frame->OpenScreenWithDelay<InfoPopup>(0.5f, InfoProperties("late"));
    const UILayer& popups = frame->GetLayer("Popups");
    Platform::SceneObject* blocker = popups.GetBackgroundBlocker();
    EXPECT_TRUE(frame->IsVisible<InfoPopup>());
    EXPECT_FALSE(blocker->IsActiveSelf());
    EXPECT_TRUE(PointerInputOn());  // no transition: given back within the call

    runtime.RunFrames(20);
    EXPECT_FALSE(blocker->IsActiveSelf());
    runtime.RunFrames(12);
    ASSERT_TRUE(blocker->IsActiveSelf());
    auto* group = blocker->GetComponent<Platform::UI::AlphaGroup>();
    EXPECT_LT(group->GetAlpha(), 0.5f);
    // The blocker, when it comes late, must still be placed under the popup and not on top of it.
    EXPECT_EQ(ChildrenOf("Popups").back(), "InfoPopup");
    EXPECT_EQ(ChildrenOf("Popups")[ChildrenOf("Popups").size() - 2], "BackgroundBlocker");
    // 61 frames are a little over one second, by which time the dimming has to be complete.
    runtime.RunFrames(61);
    EXPECT_FLOAT_EQ(group->GetAlpha(), 1.0f);

    // Closed during the wait: no dimming appears over nothing.
    frame->Close<InfoPopup>();
    frame->OpenScreenWithDelay<ChoicePopup>(0.5f);
    frame->Close<ChoicePopup>();
    // 40 frames are 0.67 s, past the 0.5 s delay, so a wait that was not dropped by the close
    // would have shown the blocker by now.
    runtime.RunFrames(40);
    EXPECT_FALSE(blocker->IsActiveSelf());
}

// Screens are looked up by class, so a class may stand in the settings only once, whether the
// second entry is in another layer or in the same one.
TEST_F(UIFrameFixture, DuplicateScreenClassesAreSettingsFaults)
{
    Platform::LogCapture log;
    settings.layers[2].Screens.push_back(Entry("UI/Test/InfoPopup"));
    EXPECT_THROW(StartFrame(), std::logic_error);

    // A new copy, because the first one already holds the duplicate from above and would throw for
    // that reason.
    UISettings twiceInOneLayer = MakeSettings();
    twiceInOneLayer.layers[0].Screens.push_back(Entry("UI/Test/MenuPanel"));
    EXPECT_THROW(twiceInOneLayer.BuildUIFrame().Initialize(nullptr), std::logic_error);
}

// One bad entry must not stop the rest of the frame from starting. The three added ones are a path
// without a template, a template whose root has no screen, and an empty path; StartFrame has to
// get past all of them.
TEST_F(UIFrameFixture, EntriesWithoutAUsableTemplateAreSkippedAndReported)
{
    Platform::LogCapture log;
    runtime.GetResources().RegisterTemplate("UI/Test/NotAScreen", [](Platform::SceneObject&) {});
    settings.layers[0].Screens.push_back(Entry("UI/Test/Missing"));
    settings.layers[0].Screens.push_back(Entry("UI/Test/NotAScreen"));
    settings.layers[0].Screens.push_back(Entry(""));
    StartFrame();
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[UIFrame] layer 'Panels': no screen template at 'UI/Test/Missing'; the entry is skipped"));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error,
                             "[UIFrame] layer 'Panels': the template 'UI/Test/NotAScreen' has no screen component at its root; the entry is skipped"));
    // Seven entries are listed by now. The three added ones and HiddenPanel, which refuses to be
    // instantiated, drop out, leaving MenuPanel, HudPanel and ChainPanel.
    EXPECT_EQ(frame->GetLayer("Panels").GetAllScreenTypes().size(), 3u);
}

}  // namespace
}  // namespace Kestrane::UIFramework::Testing
