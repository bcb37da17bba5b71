/*
 * Checks how markup becomes display text plus spans, and how a text component uses that result for
 * hit tests, font fitting and line placement. The parser tests need no scene: they feed a string
 * in and compare the display string and a compact view of the spans. The component tests build one
 * label on a canvas and rely on fixed text metrics, so positions and sizes can be worked out by
 * counting code points.
 */
#include "platform/ui/RichTextParser.h"

#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

#include <string>
#include <vector>

namespace Platform::UI
{
namespace
{
/// A span written compactly: its text, its colour ("" for the text's own), its sprite and link indices.
struct SpanView
{
    std::string Text;
    std::string Color;
    int Sprite = -1;
    int Link = -1;

    // Memberwise equality lets a test compare a whole vector of spans in one expectation.
    bool operator==(const SpanView&) const = default;
};

// Writes a colour as eight lower-case hex digits, so expected colours read like the markup. Adding
// 0.5 rounds to the nearest step: 128 / 255 comes back as 128 and gives "80", where truncation
// could give "7f". Channels must lie in 0..1, because n / 16 indexes sixteen digits.
std::string HexOf(const Color& c)
{
    auto channel = [](float v) {
        const int n = static_cast<int>(v * 255.0f + 0.5f);
        const char* digits = "0123456789abcdef";
        return std::string{digits[n / 16], digits[n % 16]};
    };
    return "#" + channel(c.r) + channel(c.g) + channel(c.b) + channel(c.a);
}

// Start and Length count from the beginning of the display text, with tags already removed, so the
// substring is cut from Display and not from the markup.
std::vector<SpanView> Spans(const RichText& text)
{
    std::vector<SpanView> views;
    for (const RichTextSpan& span : text.Spans)
        views.push_back({text.Display.substr(span.Start, span.Length), span.HasColor ? HexOf(span.SpanColor) : "",
                         span.SpriteIndex, span.LinkIndex});
    return views;
}

// Held as a std::string so the cases can join it to literals with +.
const std::string Em = RichText::SpritePlaceholder;

struct ParseCase
{
    const char* Markup;
    std::string Display;
    std::vector<SpanView> Expected;
};

TEST(RichTextParser, ResolvesColourSpriteAndLinkTagsAndLeavesTheRestAsText)
{
    // Colours nest: after the inner close, "c" is red again, not uncoloured. An unknown colour
    // name leaves its opening tag as text, yet the closing tag still vanishes, as does a stray
    // one, which leaves two spaces in "stray  close". A colour that is never closed runs to the
    // end of the text.
    const ParseCase cases[] = {
        {"plain", "plain", {{"plain", ""}}},
        {"a <color=red>red</color> word", "a red word", {{"a ", ""}, {"red", "#ff0000ff"}, {" word", ""}}},
        {"<color=#ffca00>Gold</color>", "Gold", {{"Gold", "#ffca00ff"}}},
        {"<color=\"#FFCA0080\">Half</color>", "Half", {{"Half", "#ffca0080"}}},
        {"<color=#f00>short</color>", "short", {{"short", "#ff0000ff"}}},
        {"<COLOR=Yellow>loud</COLOR>", "loud", {{"loud", "#ffff00ff"}}},
        {"<color=red>a<color=blue>b</color>c</color>d", "abcd",
         {{"a", "#ff0000ff"}, {"b", "#0000ffff"}, {"c", "#ff0000ff"}, {"d", ""}}},
        {"Buy\n<sprite index=0> 600", "Buy\n" + Em + " 600", {{"Buy\n", ""}, {Em, "", 0}, {" 600", ""}}},
        {"<sprite=3>", Em, {{Em, "", 3}}},
        {"read <link=\"rules\">the rules</link>.", "read the rules.", {{"read ", ""}, {"the rules", "", -1, 0}, {".", ""}}},
        // Not markup: kept exactly as written.
        {"1 < 2 > 0", "1 < 2 > 0", {{"1 < 2 > 0", ""}}},
        {"<b>bold</b>", "<b>bold</b>", {{"<b>bold</b>", ""}}},
        {"<color=nope>x</color>", "<color=nope>x", {{"<color=nope>x", ""}}},
        {"<sprite index=-1>", "<sprite index=-1>", {{"<sprite index=-1>", ""}}},
        {"a <<color=red>b", "a <b", {{"a <", ""}, {"b", "#ff0000ff"}}},
        {"stray </color> close", "stray  close", {{"stray  close", ""}}},
    };
    for (const ParseCase& c : cases)
    {
        SCOPED_TRACE(c.Markup);
        RichText result;
        RichTextParser::Parse(c.Markup, result);
        EXPECT_EQ(result.Display, c.Display);
        EXPECT_EQ(Spans(result), c.Expected);
    }
}

TEST(RichTextParser, PlainTextKeepsTagsAsTyped)
{
    RichText result;
    RichTextParser::Plain("<color=red>Bob</color>", result);
    EXPECT_EQ(result.Display, "<color=red>Bob</color>");
    ASSERT_EQ(result.Spans.size(), 1u);
    EXPECT_FALSE(result.Spans[0].HasColor);
}

struct TextFixture : Testing::UiFixture
{
    Text* text = nullptr;

    void SetUp() override
    {
        // The base set-up has to come first, since it loads the scene that MakeCanvas creates
        // objects in.
        UiFixture::SetUp();
        SceneObject& canvas = MakeCanvas();
        // 400 x 100, lower-left corner at screen (340, 910).
        RectTransform& rect = MakeRect(canvas, "Label", {0, 0}, {400, 100});
        text = &rect.GetSceneObject().AddComponent<Text>();
        text->SetFontSize(20);  // a code point is 10 units wide, a line 20 units high
    }
};

TEST_F(TextFixture, ALinkIsFoundUnderTheScreenPointItIsDrawnAt)
{
    // The visible text is "see terms and privacy", 21 code points. "terms" starts after 4 of them
    // and covers x 380..430; "privacy" starts after 14, at x 480, so the probe at 485 hits its
    // first letter.
    text->SetText("see <link=\"terms\">terms</link> and <link=privacy>privacy</link>");
    // Top-left alignment: "see " covers x 340..380 on the first line, y 990..1010.
    EXPECT_EQ(text->FindLinkAt({345, 1000}), -1);
    const int terms = text->FindLinkAt({390, 1000});
    EXPECT_EQ(text->GetLinkId(terms), "terms");
    EXPECT_EQ(text->GetLinkId(text->FindLinkAt({340 + 10 * 14 + 5, 1000})), "privacy");
    EXPECT_EQ(text->FindLinkAt({390, 980}), -1);  // below the line

    // Centred, the same line moves right by half the free width.
    text->SetAlignment(TextAnchor::MiddleCenter);
    // 21 code points make 210 units, so the line starts at 540 - 105 = 435. The probe 50 units in
    // falls within "terms", which spans 40..90 from the line's start, and y 960 is the middle of
    // the rect.
    const float lineWidth = 10.0f * 21.0f;
    const float left = 540.0f - lineWidth * 0.5f;
    EXPECT_EQ(text->GetLinkId(text->FindLinkAt({left + 50, 960})), "terms");

    // With markup off the tags are text and there is nothing to find.
    text->SetRichText(false);
    EXPECT_EQ(text->FindLinkAt({left + 50, 960}), -1);
    EXPECT_EQ(text->GetParsed().Display, text->GetText());
}

TEST_F(TextFixture, BestFitReportsTheSizeItSettledOn)
{
    // Wrapping is off, so the width of a single line limits the size. At 41 the 20 code points
    // would need 410 units.
    text->SetBestFit(true);
    text->SetBestFitRange(10, 60);
    text->SetWrapping(false);
    text->SetText("twenty characters ok");
    // 20 code points at half an em must fit 400 units: 40 is the largest size that does.
    EXPECT_EQ(text->GetResolvedFontSize(), 40);

    // 52 code points take 390 units at size 15 and 416 at size 16, so 15 is the largest that fits.
    text->SetText("a far longer line than that, which cannot fit at all");
    EXPECT_EQ(text->GetResolvedFontSize(), 15);

    text->SetBestFit(false);
    EXPECT_EQ(text->GetResolvedFontSize(), 20);
}

TEST_F(TextFixture, WrappedLinesAreAlignedInTheRect)
{
    text->SetText("alpha beta gamma delta epsilon zeta eta theta");
    text->SetAlignment(TextAnchor::LowerRight);
    const TextLayoutResult& layout = text->GetLayout();
    ASSERT_EQ(layout.Lines.size(), 2u);  // 40 code points fit a line of 400 units; "theta" wraps
    // Line positions are relative to the centre of the rect, with y upwards. The bottom edge is at
    // -50, so the top of the last line is one line height above it, and the right edge is at 200.
    EXPECT_FLOAT_EQ(text->GetLineTop(1), -50.0f + 20.0f);
    EXPECT_FLOAT_EQ(text->GetLineLeft(1) + layout.Lines[1].Width, 200.0f);
    // The preferred width is that of the unwrapped text, 45 code points of 10, while the preferred
    // height counts the two wrapped lines.
    EXPECT_FLOAT_EQ(text->PreferredWidth(), 450.0f);
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 40.0f);
}

}  // namespace
}  // namespace Platform::UI
