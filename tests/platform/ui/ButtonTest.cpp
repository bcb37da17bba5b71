/*
 * Checks a button through each way it can be driven: simulated pointer input, direct calls to its
 * handlers, presses from code and taps by element name. The fixture builds a canvas with one image
 * that carries the button, and a listener counts the clicks. In the gesture tests a pointer event
 * is queued and then a frame is run to deliver it, so the state is read after Frames().
 */
#include "platform/ui/Button.h"

#include "platform/core/Log.h"
#include "platform/ui/ScrollArea.h"
#include "tests/platform/ui/UiFixture.h"

#include <stdexcept>
#include <vector>

namespace Platform::UI
{
namespace
{
// The middle of the button on screen. An offset of {60, 20} is still on it and {300, 0} is well
// off it.
constexpr Vector2 Centre{540, 960};

struct ButtonFixture : Testing::UiFixture
{
    SceneObject* canvas = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;

    void SetUp() override
    {
        // The base set-up comes first, as the canvas and image are made with its helpers.
        UiFixture::SetUp();
        canvas = &MakeCanvas();
        image = &MakeImage(*canvas, "Play", {0, 0}, {200, 100});
        button = &image->GetSceneObject().AddComponent<Button>();
        button->OnClick().AddListener([this] { ++clicks; });
    }
};

struct GestureCase
{
    const char* Name;
    Vector2 Press;
    std::vector<Vector2> Moves;  // one frame each
    Vector2 Release;
    int ExpectedClicks;
};

TEST_F(ButtonFixture, AClickNeedsThePressAndTheReleaseOnTheButton)
{
    // Only where the press begins and where it ends decide the click: leaving the button and
    // coming back still counts, while a press begun outside never does.
    const GestureCase cases[] = {
        {"tap", Centre, {}, Centre, 1},
        {"small slide inside", Centre, {Centre + Vector2{30, 10}}, Centre + Vector2{60, 20}, 1},
        {"released outside", Centre, {Centre + Vector2{300, 0}}, Centre + Vector2{300, 0}, 0},
        {"out and back in", Centre, {Centre + Vector2{300, 0}}, Centre, 1},
        {"pressed outside, released inside", Centre + Vector2{300, 0}, {}, Centre, 0},
    };
    for (const GestureCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        clicks = 0;
        input.PointerDown(0, c.Press);
        // Runs a frame between events so that press, moves and release are seen one after another.
        Frames();
        for (Vector2 move : c.Moves)
        {
            input.PointerMove(0, move);
            Frames();
        }
        input.PointerUp(0, c.Release);
        Frames();
        EXPECT_EQ(clicks, c.ExpectedClicks);
        // The press has to be cleared even when the release lands outside.
        EXPECT_FALSE(button->IsPointerDown());
    }
}

TEST_F(ButtonFixture, PressedStateTintsTheTargetGraphicAndFadesBackOnRealTime)
{
    input.PointerDown(0, Centre);
    Frames();
    // The state changes at once, while the tint only follows over the fade.
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Pressed);
    // The press starts a 0.1 s fade towards the pressed tint.
    Frames(10);
    EXPECT_NEAR(image->GetTint().r, button->GetColors().Pressed.r, 1e-4f);

    input.PointerUp(0, Centre);
    runtime.GetClock().SetTimeScale(0.0f);  // interface fades keep going while play is paused
    Frames(10);
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Normal);
    EXPECT_NEAR(image->GetTint().r, 1.0f, 1e-4f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, TheStateIsPlainDataThatTheHandlersDrive)
{
    // No input at all: the handlers are called as the pointer events would call them.
    const PointerEventData pointer;
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Normal);
    button->OnPointerEnter(pointer);
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Highlighted);
    button->OnPointerDown(pointer);
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Pressed);
    button->OnPointerExit(pointer);
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Pressed);  // held down, even outside
    button->OnPointerUp(pointer);
    // The pointer has left in the meantime, so the release leads to Normal and not back to
    // Highlighted.
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Normal);
    // The click handler counts a click by itself, with no press or release required before it.
    button->OnPointerClick(pointer);
    EXPECT_EQ(clicks, 1);

    // A finger sliding onto a button it did not press highlights it.
    input.PointerDown(0, Centre + Vector2{300, 0});
    Frames();
    input.PointerMove(0, Centre);
    Frames();
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Highlighted);
    input.PointerUp(0, Centre);
    Frames();
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Normal);
    // Still the one click from the direct call above: the release landed on the button, but the
    // press did not.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, ANonInteractableButtonShowsDisabledAndIgnoresTaps)
{
    button->SetInteractable(false);
    Frames(10);
    EXPECT_EQ(button->GetCurrentState(), SelectionState::Disabled);
    EXPECT_NEAR(image->GetTint().a, button->GetColors().Disabled.a, 1e-4f);

    TouchTap(Centre);
    // Press checks the interactable flag just as a tap does, so neither adds a click.
    button->Press();
    EXPECT_EQ(clicks, 0);
    // The direct click skips the checks, for tests and for code that means it.
    button->OnClick().Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, ListenersCanBeRemovedAddedAndClearedEvenDuringAClick)
{
    std::vector<int> order;
    // Declared ahead of the first listener, which captures it by reference. The id is filled in
    // before any click runs.
    UiEvent<>::ListenerId second = 0;
    int owner = 0;
    button->OnClick().AddListener([&] {
        order.push_back(1);
        button->OnClick().RemoveListener(second);
        button->OnClick().AddListener([&] { order.push_back(4); });
    });
    second = button->OnClick().AddListener([&] { order.push_back(2); });
    // Tagged with an owner so that it can be removed below without its id.
    button->OnClick().AddListener([&] { order.push_back(3); }, &owner);

    button->Press();
    EXPECT_EQ(order, (std::vector<int>{1, 3}));  // removed at once, added for the next click

    order.clear();
    button->OnClick().RemoveListeners(&owner);
    button->Press();
    // The 4 added by the first click runs now. This click adds another one, which has to wait for
    // the next.
    EXPECT_EQ(order, (std::vector<int>{1, 4}));

    button->OnClick().RemoveAllListeners();
    button->Press();
    // The count includes the fixture's own listener, so that is gone as well.
    EXPECT_EQ(button->OnClick().ListenerCount(), 0);
}

TEST_F(ButtonFixture, AThrowingListenerIsLoggedAndTheOthersStillRun)
{
    LogCapture log;
    button->OnClick().AddListener([] { throw std::runtime_error("boom"); });
    button->OnClick().AddListener([this] { clicks += 10; });

    TouchTap(Centre);

    // 1 from the fixture's listener, which runs before the throwing one, and 10 from the listener
    // after it.
    EXPECT_EQ(clicks, 11);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in an interface event listener: boom"));
}

TEST_F(ButtonFixture, TappingByNameGoesThroughWhateverCoversTheElement)
{
    EXPECT_TRUE(ui.Tap("Play").HitElement);
    EXPECT_EQ(clicks, 1);
    // A path works as well as a bare name.
    EXPECT_TRUE(ui.Tap("Canvas/Play").HitElement);
    EXPECT_EQ(clicks, 2);

    // A popup's dimming blocker over the button takes the tap.
    RectTransform& blocker = MakeRect(*canvas, "BackgroundBlocker", {0, 0}, {0, 0}, {0, 0}, {1, 1});
    blocker.GetSceneObject().AddComponent<Image>().SetColor({0, 0, 0, 0.75f});
    // The element is found, but the tap lands on what is on top of it. Hit names that object and
    // the button gets no click.
    const UiSystem::TapResult covered = ui.Tap("Play");
    EXPECT_TRUE(covered.Found);
    EXPECT_FALSE(covered.HitElement);
    EXPECT_EQ(covered.Hit, &blocker.GetSceneObject());
    EXPECT_EQ(clicks, 2);

    EXPECT_FALSE(ui.Tap("Missing").Found);
    // With the blocker out of the way, only the inactive button can explain that nothing is found.
    blocker.GetSceneObject().SetActive(false);
    image->GetSceneObject().SetActive(false);
    EXPECT_FALSE(ui.Tap("Play").Found);
    // Passing true makes the search include inactive objects.
    EXPECT_NE(ui.Find("Play", true), nullptr);
}

TEST_F(ButtonFixture, ADragOfTheListAroundTheButtonTakesThePressAway)
{
    RectTransform& viewport = MakeRect(*canvas, "List", {0, 0}, {600, 600});
    ScrollArea& scroll = viewport.GetSceneObject().AddComponent<ScrollArea>();
    // Twice as tall as the viewport, so there is something to scroll.
    RectTransform& content = MakeRect(viewport.GetSceneObject(), "Content", {0, 0}, {600, 1200});
    scroll.SetContent(&content);
    // The button now lies inside the list and must still be under Centre for the press below to
    // reach it.
    image->GetSceneObject().SetParent(&content.GetSceneObject(), true);

    input.PointerDown(0, Centre);
    Frames();
    EXPECT_TRUE(button->IsPointerDown());
    input.PointerMove(0, Centre + Vector2{0, 40});
    Frames();
    // The move is far enough for the list to start dragging, which takes the press from the button
    // while the pointer is still down.
    EXPECT_TRUE(scroll.IsDragging());
    EXPECT_FALSE(button->IsPointerDown());
    // Released where it was pressed, which would be a click without the drag, as in the "out and
    // back in" gesture.
    input.PointerUp(0, Centre);
    Frames();
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace Platform::UI
