/*
 * Checks the content position that brings a chosen list item to a chosen height in a scroll area's
 * viewport. The fixture builds the scroll area and an empty content rectangle, and each test then
 * sizes and fills the content through FillItems before asking for a position. One test goes on to
 * apply the position to the content and to try bad indexes and a missing content rectangle.
 */
#include "src/frameworks/util/ScrollViewUtils.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Game::Utils
{
namespace
{
using Platform::Vector2;
using Platform::UI::RectTransform;

// A viewport of 100 x 200 with a column of 100 x 100 items whose top starts at the viewport's top, so item i
// sits 50 + 100 i below the content's top edge.
struct ScrollViewUtilsFixture : ::testing::Test
{
    Platform::Runtime runtime;
    Platform::UI::ScrollArea* scroll = nullptr;
    RectTransform* content = nullptr;

    void SetUp() override
    {
        runtime.Scenes().RegisterScene("Play", [](Platform::Scene&) {});
        Platform::SceneObject& area = runtime.Scenes().LoadScene("Play").CreateObject("Scroll");
        RectTransform::Ensure(area).SetSizeDelta({100.0f, 200.0f});
        scroll = &area.AddComponent<Platform::UI::ScrollArea>();

        Platform::SceneObject& list = area.CreateChild("Content");
        content = &RectTransform::Ensure(list);
        // The pivot lies on the top edge, so the content's anchored y tells where that edge is and
        // grows as the list scrolls down.
        content->SetPivot({0.5f, 1.0f});
        // 100 is half the viewport's height of 200, the distance from its centre to its top.
        content->SetAnchoredPosition({0.0f, 100.0f});
        scroll->SetContent(content);
    }
    void FillItems(int count)
    {
        // The height has to match the item count, since the scroll range is the content height
        // less the viewport height.
        content->SetSizeDelta({100.0f, 100.0f * static_cast<float>(count)});
        for (int i = 0; i < count; ++i)
        {
            RectTransform& item = RectTransform::Ensure(content->GetSceneObject().CreateChild("Item" + std::to_string(i)));
            // Anchoring to the content's top edge makes item offsets negative and independent of
            // the content's height: item 3 is centred at -50 - 300 = -350.
            item.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            item.SetSizeDelta({100.0f, 100.0f});
            item.SetAnchoredPosition({0.0f, -50.0f - 100.0f * static_cast<float>(i)});
        }
    }
};

TEST_F(ScrollViewUtilsFixture, TheItemLandsAtTheAskedHeightWithinTheScrollRange)
{
    FillItems(10);  // content 1000 high: the scroll range is 0..800
    struct Case
    {
        int Item;
        float RelativePosition;
        float Y;
    };
    // The unclamped y is the item's depth less the relative height times 200. Item 3 at 0.5 gives
    // 350 - 100 = 250. Item 0 at 1 gives 50 - 200 = -150, raised to 0, and item 9 at 0 gives 950,
    // cut to 800.
    const Case cases[] = {
        {0, 0.0f, 50.0f},  {3, 0.5f, 250.0f}, {3, 2.0f, 150.0f},  // the height is clamped to 0..1
        {0, 1.0f, 0.0f},   {9, 0.0f, 800.0f},
    };
    for (const Case& c : cases)
    {
        const Vector2 position = ScrollViewUtils::GetAnchorPositionForScrollToItem(*scroll, c.Item, c.RelativePosition);
        EXPECT_FLOAT_EQ(0.0f, position.x) << c.Item;
        EXPECT_FLOAT_EQ(c.Y, position.y) << c.Item << " at " << c.RelativePosition;
    }
}

TEST_F(ScrollViewUtilsFixture, ContentShorterThanTheViewportTakesTheNegativeUpperBound)
{
    FillItems(1);
    // One item makes the upper bound 100 - 200 = -100. The item's own depth of 50 is cut down to
    // that, and the lower bound of 0 does not lift it again.
    EXPECT_FLOAT_EQ(-100.0f, ScrollViewUtils::GetAnchorPositionForScrollToItem(*scroll, 0, 0.0f).y);
}

TEST_F(ScrollViewUtilsFixture, ScrollingMovesTheContentAndABadIndexIsAnError)
{
    FillItems(10);
    ScrollViewUtils::ScrollToItemImmidietely(*scroll, 3, 0.5f);
    EXPECT_FLOAT_EQ(250.0f, content->GetAnchoredPosition().y);

    // Valid indexes are 0 to 9 here, so 10 is the first one past the end.
    EXPECT_THROW(ScrollViewUtils::GetAnchorPositionForScrollToItem(*scroll, 10, 0.0f), std::out_of_range);
    EXPECT_THROW(ScrollViewUtils::GetAnchorPositionForScrollToItem(*scroll, -1, 0.0f), std::out_of_range);
    scroll->SetContent(nullptr);
    EXPECT_THROW(ScrollViewUtils::ScrollToItemImmidietely(*scroll, 0, 0.0f), std::logic_error);
}

}  // namespace
}  // namespace Game::Utils
