/*
 * Drives a scroll area through simulated touches and checks where its content ends up. The fixture
 * places a 1000-unit list in a 400-unit viewport, which leaves 600 units of travel, and reads the
 * content's anchored y as the distance scrolled. Pointer changes are followed by a frame so that
 * the interface system can act on them. The tests cover dragging under different movement types,
 * the motion after release, and the normalized position.
 */
#include "platform/ui/ScrollArea.h"

#include "platform/ui/Button.h"
#include "platform/ui/RectMask.h"
#include "tests/platform/ui/UiFixture.h"

#include <cmath>

namespace Platform::UI
{
namespace
{
constexpr Vector2 Centre{540, 960};

/// A 400 x 400 viewport over a list 1000 units tall whose top starts at the viewport's top.
struct ScrollFixture : Testing::UiFixture
{
    ScrollArea* scroll = nullptr;
    RectTransform* content = nullptr;

    void SetUp() override
    {
        UiFixture::SetUp();
        SceneObject& canvas = MakeCanvas();
        RectTransform& viewport = MakeRect(canvas, "Viewport", {0, 0}, {400, 400});
        viewport.GetSceneObject().AddComponent<RectMask>();
        viewport.GetSceneObject().AddComponent<Image>();
        scroll = &viewport.GetSceneObject().AddComponent<ScrollArea>();
        scroll->SetHorizontal(false);
        // The content is anchored to the viewport's top edge and stretched across it, so a width
        // delta of 0 means the full 400 units. With the pivot at its top as well, y is 0 at the
        // start of the list and grows as the list moves up.
        content = &MakeRect(viewport.GetSceneObject(), "Content", {0, 0}, {0, 1000}, {0, 1}, {1, 1}, {0.5f, 1});
        scroll->SetContent(content);
    }

    /// Presses at the centre, passes the drag threshold, then moves `distance` up in equal steps.
    void DragUp(float distance, int steps = 1, bool release = true)
    {
        input.PointerDown(0, Centre);
        Frames();
        // This first 20-unit move only gets the drag started. The content does not follow it, so a
        // held drag of 300 leaves y at 300 and not at 320.
        Vector2 at = Centre + Vector2{0, 20};
        input.PointerMove(0, at);
        Frames();
        for (int i = 0; i < steps; ++i)
        {
            at.y += distance / static_cast<float>(steps);
            input.PointerMove(0, at);
            Frames();
        }
        if (release)
        {
            input.PointerUp(0, at);
            Frames();
        }
    }

    float Y() const { return content->GetAnchoredPosition().y; }
};

struct DragCase
{
    const char* Name;
    ScrollMovement Movement;
    float Distance;
    float ExpectedWhileHeld;
};

TEST_F(ScrollFixture, DraggingMovesTheContentWithinItsEnds)
{
    // Rubber band past the end: (1 - 1 / (300 * 0.55 / 400 + 1)) * 400 beyond the 600 units of list.
    const float rubber = (1.0f - 1.0f / (300.0f * 0.55f / 400.0f + 1.0f)) * 400.0f;
    const DragCase cases[] = {
        {"inside, clamped", ScrollMovement::Clamped, 300, 300},
        {"past the end, clamped", ScrollMovement::Clamped, 900, 600},
        {"inside, elastic", ScrollMovement::Elastic, 300, 300},
        {"past the end, elastic", ScrollMovement::Elastic, 900, 600 + rubber},
        {"past the end, unrestricted", ScrollMovement::Unrestricted, 900, 900},
    };
    for (const DragCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // Without inertia, the speed of one case cannot carry the content into the next.
        scroll->SetInertia(false);
        scroll->SetMovementType(c.Movement);
        scroll->SetContentPosition({0, 0});
        DragUp(c.Distance, 1, false);
        EXPECT_TRUE(scroll->IsDragging());
        EXPECT_NEAR(Y(), c.ExpectedWhileHeld, 0.01f);
        input.PointerUp(0, Centre + Vector2{0, 20 + c.Distance});
        Frames();
    }
}

TEST_F(ScrollFixture, AnElasticListSpringsBackAfterRelease)
{
    DragUp(900);
    EXPECT_GT(Y(), 600.0f);
    // The spring must end with a velocity of exactly zero, not merely a small one.
    Frames(90);
    EXPECT_NEAR(Y(), 600.0f, 1.0f);
    EXPECT_EQ(scroll->GetVelocity(), Vector2{});
}

TEST_F(ScrollFixture, AFlickCarriesOnOnRealTimeAndComesToRest)
{
    // A very long list keeps both ends out of reach, so only the slowing down can stop the glide.
    content->SetSizeDelta({0, 100000});
    runtime.GetClock().SetTimeScale(0.0f);  // a paused game still scrolls its lists
    // Ten moves of 30 units, one per frame, give the scroll area a steady motion to take its
    // release speed from.
    DragUp(300, 10);
    const float released = Y();
    EXPECT_GT(scroll->GetVelocity().y, 100.0f);

    Frames(10);
    EXPECT_GT(Y(), released + 10.0f);
    Frames(600);
    EXPECT_EQ(scroll->GetVelocity(), Vector2{});
    const float rest = Y();
    Frames(5);
    EXPECT_EQ(Y(), rest);
}

TEST_F(ScrollFixture, APressStopsTheInertiaAndAnAxisThatIsOffStaysPut)
{
    content->SetSizeDelta({0, 100000});
    DragUp(300, 10);
    // The list is still gliding here, and the press alone has to stop it, without any drag.
    input.PointerDown(0, Centre);
    Frames();
    EXPECT_EQ(scroll->GetVelocity(), Vector2{});
    input.PointerUp(0, Centre);
    Frames();

    // Horizontal scrolling is already off from the set-up, so now neither axis may move.
    scroll->SetVertical(false);
    const float before = Y();
    DragUp(300);
    EXPECT_EQ(Y(), before);
}

TEST_F(ScrollFixture, NormalizedPositionRunsFromBottomToTop)
{
    EXPECT_NEAR(scroll->GetVerticalNormalizedPosition(), 1.0f, 1e-4f);
    // The position is 1 at the top and 0 at the bottom, so y is (1 - position) * 600.
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(Y(), 600.0f, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Y(), 300.0f, 0.01f);
    // NaN counts as 0. Setting it after 0.5 matters: had it been ignored, y would still be 300.
    scroll->SetVerticalNormalizedPosition(NAN);
    EXPECT_NEAR(Y(), 600.0f, 0.01f);
}

}  // namespace
}  // namespace Platform::UI
