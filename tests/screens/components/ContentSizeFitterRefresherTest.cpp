/*
 * Checks that a nested layout can be brought up to date within one call, without waiting for a
 * frame. The fixture lets a fitted row with two one-line labels settle at 80 units; the tests then
 * lengthen the second label and look at whether the row has followed. The refresh is reached both
 * through the static call and by adding the component.
 */
#include "src/screens/components/ContentSizeFitterRefresher.h"

#include "tests/screens/components/WidgetFixture.h"

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

namespace UI::Components
{
namespace
{

/// A row sized around a column of two labels, each label sized to its text.
struct RefresherFixture : Testing::WidgetFixture
{
    Platform::SceneObject* row = nullptr;
    Platform::UI::Text* first = nullptr;
    Platform::UI::Text* second = nullptr;

    void SetUp() override
    {
        WidgetFixture::SetUp();
        row = &MakeInactive("Row", {500.0f, 10.0f});
        auto& column = row->AddComponent<Platform::UI::VerticalLayoutGroup>();
        column.SetChildForceExpandHeight(false);
        row->AddComponent<Platform::UI::ContentSizeFitter>().SetVerticalFit(Platform::UI::FitMode::PreferredSize);
        first = &Label("First");
        second = &Label("Second");
        // Switched on only once complete; the frames that follow run the first layout, which
        // replaces the initial height of 10 with two lines of 40.
        row->SetActive(true);
        Frames();
    }
    Platform::UI::Text& Label(const char* name)
    {
        Platform::SceneObject& object = row->CreateChild(name);
        Platform::UI::RectTransform::Ensure(object);
        Platform::UI::Text& text = object.AddComponent<Platform::UI::Text>();
        text.SetFontSize(40);
        text.SetText("one line");
        return text;
    }
    // Reads the height left by the last layout and triggers none, so a stale row still shows 80.
    float RowHeight() const { return Platform::UI::RectTransform::Of(*row)->GetHeight(); }
};

TEST_F(RefresherFixture, LaysTheRowOutAgainAtOnce)
{
    ASSERT_FLOAT_EQ(RowHeight(), 80.0f);
    // 30 letters of 20 units wrap into two lines at 500 units.
    second->SetText("a much longer line that wraps!");
    ContentSizeFitterRefresher::RefreshContentFitters(Platform::UI::RectTransform::Of(*row));
    // The first label keeps its 40 and the second grows to 80. The row's height depends on the
    // label's, so both have to be laid out.
    EXPECT_FLOAT_EQ(RowHeight(), 120.0f) << "no frame has run since the change";
    EXPECT_FLOAT_EQ(Platform::UI::RectTransform::Of(second->GetSceneObject())->GetHeight(), 80.0f);
}

TEST_F(RefresherFixture, SkipsMissingAndInactiveRects)
{
    ContentSizeFitterRefresher::RefreshContentFitters(nullptr);
    row->SetActive(false);
    second->SetText("a much longer line that wraps!");
    // The row keeps its 80 although its text now needs 120.
    ContentSizeFitterRefresher::RefreshContentFitters(Platform::UI::RectTransform::Of(*row));
    EXPECT_FLOAT_EQ(RowHeight(), 80.0f);
}

TEST_F(RefresherFixture, TheComponentRefreshesItsOwnRectWhenItWakes)
{
    second->SetText("a much longer line that wraps!");
    // The row is already active, so the component wakes inside AddComponent and the height is
    // right on the next line.
    row->AddComponent<ContentSizeFitterRefresher>();
    EXPECT_FLOAT_EQ(RowHeight(), 120.0f);
}

}  // namespace
}  // namespace UI::Components
