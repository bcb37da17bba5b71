/*
 * Measures text and counts cached layouts without a renderer. The checks mostly compare one
 * measurement with another instead of fixing exact widths, so they do not depend on precise glyph
 * sizes. The last test points the library at a folder without fonts.
 */
#include "platform/render/FontLibrary.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace Platform
{
namespace
{

TEST(FontLibrary, MeasuresWithoutAnyRendererAndStably)
{
    FontLibrary fonts;
    ASSERT_TRUE(fonts.HasFace(FontFace::Regular));
    ASSERT_TRUE(fonts.HasFace(FontFace::Bold));

    const Vector2 size = fonts.Measure("Hello, world", FontFace::Regular, 40);
    EXPECT_GT(size.x, 100.0f);
    EXPECT_GT(size.y, 30.0f);
    EXPECT_EQ(fonts.Measure("Hello, world", FontFace::Regular, 40), size);
    EXPECT_GT(fonts.Measure("Hello, world", FontFace::Bold, 40).x, size.x);
    // Twice the size should be about twice as wide; 1.8 leaves room for widths that do not scale
    // exactly.
    EXPECT_GT(fonts.Measure("Hello, world", FontFace::Regular, 80).x, size.x * 1.8f);
    EXPECT_GT(fonts.Measure("\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", FontFace::Regular, 40).x, 0.0f)
        << "Cyrillic";
    // Empty text has no height either, not even that of one line.
    EXPECT_EQ(fonts.Measure("", FontFace::Regular, 40), Vector2());
}

TEST(FontLibrary, WrappingMakesTallerNarrowerBlocks)
{
    FontLibrary fonts;
    const std::string text = "the quick brown fox jumps over the lazy dog";
    const Vector2 oneLine = fonts.Measure(text, FontFace::Regular, 30);
    const Vector2 wrapped = fonts.Measure(text, FontFace::Regular, 30, 200.0f);
    EXPECT_LE(wrapped.x, 200.0f);
    EXPECT_GT(wrapped.y, oneLine.y * 2.0f);
}

TEST(FontLibrary, LayoutsAreCachedByWhatChangesThem)
{
    FontLibrary fonts;
    TextStyle style;
    style.Size = 30;
    fonts.Layout("cached", style, {100, 100});
    // Later counts are compared with this one, so the test does not assume how many entries the
    // first layout makes.
    const std::size_t afterFirst = fonts.CachedLayoutCount();

    // Colour and alignment do not make a new layout. Wrap does, and since the box below stays the
    // same, the extra entry comes from Wrap alone.
    style.TextColor = Color::Black();
    style.Align = TextAlign::Right;
    fonts.Layout("cached", style, {300, 50});  // no wrap, no best fit: the box does not matter
    EXPECT_EQ(fonts.CachedLayoutCount(), afterFirst);

    style.Wrap = true;
    fonts.Layout("cached", style, {300, 50});
    EXPECT_EQ(fonts.CachedLayoutCount(), afterFirst + 1);
}

TEST(FontLibrary, MissingFontsAreLoggedAndMeasureZero)
{
    // Created before the library so that errors logged while it is constructed are caught too.
    LogCapture capture;
    FontLibrary fonts("/nonexistent/fonts");
    EXPECT_FALSE(fonts.HasFace(FontFace::Regular));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Font file not found: /nonexistent/fonts/DejaVuSans.ttf"));
    EXPECT_EQ(fonts.Measure("text", FontFace::Regular, 30), (Vector2{0.0f, 0.0f}));
    EXPECT_EQ(fonts.Font(FontFace::Bold, 30), nullptr);
}

}  // namespace
}  // namespace Platform
