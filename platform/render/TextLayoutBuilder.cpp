/*
 * Breaks text into measured lines and, for best fit, searches for the font size. Build settles the
 * wrap width and size, LayoutAtSize splits the text at newlines, LayoutParagraph fills lines word
 * by word, and AddLine records each one. Every LayoutAtSize call overwrites the result, so during
 * the search it holds the last size tried. Lines store byte offsets and not characters, so they
 * are meaningful only together with the same text.
 */
#include "platform/render/TextLayoutBuilder.h"

#include <algorithm>

namespace Platform
{

namespace
{
// Layout widths are sums of rounded glyph advances; this keeps "exactly as wide as the box" fitting.
constexpr float FitTolerance = 0.01f;

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Both axes must fit; a NaN box side fails the comparison and counts as not fitting.
bool Fits(const TextLayoutResult& layout, Vector2 box)
{
    return layout.Size.x <= box.x + FitTolerance && layout.Size.y <= box.y + FitTolerance;
}
}  // namespace

// Needs index < text.size(). The lead byte suggests a length, which is accepted only if enough
// bytes follow and each is a continuation byte: E2 82 AC gives 3, but E2 82 at the end of the text
// gives 1.
std::size_t TextLayoutBuilder::SequenceLength(std::string_view text, std::size_t index)
{
    const auto lead = static_cast<unsigned char>(text[index]);
    std::size_t length = 1;
    if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else if (lead >= 0xE0)
        length = lead <= 0xEF ? 3 : 1;
    else if (lead >= 0xC2)
        length = 2;
    if (index + length > text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i)
    {
        if ((static_cast<unsigned char>(text[index + i]) & 0xC0) != 0x80)
            return 1;
    }
    return length;
}

void TextLayoutBuilder::Build(std::string_view text, const TextStyle& style, Vector2 boxSize,
                              TextLayoutResult& result)
{
    // NaN or non-positive widths mean no wrap: a broken box must not put every code point on its own line.
    const float wrapWidth = style.Wrap && boxSize.x > 0.0f ? boxSize.x : 0.0f;
    const int maxSize = std::max(style.Size, 1);
    if (!style.BestFit)
    {
        LayoutAtSize(text, style, maxSize, wrapWidth, result);
        return;
    }

    // A MinSize above Size is lowered to Size, which leaves nothing to search. The clamp needs
    // maxSize to be at least 1, as ensured above.
    const int minSize = std::clamp(style.MinSize, 1, maxSize);
    LayoutAtSize(text, style, maxSize, wrapWidth, result);
    if (Fits(result, boxSize) || minSize == maxSize)
        return;

    // Fit is monotonic in size for one font, so a binary search finds the largest fitting size.
    int fitting = minSize;
    int tooLarge = maxSize;
    LayoutAtSize(text, style, minSize, wrapWidth, result);
    // Even the smallest size overflows, so its layout stays as the result.
    if (!Fits(result, boxSize))
        return;
    // Here fitting is known to fit and tooLarge not to, and the loop ends when they are
    // neighbours. From 10 to 20 with 14 the largest that fits, it tries 15, 12, 13, 14.
    while (tooLarge - fitting > 1)
    {
        const int middle = fitting + (tooLarge - fitting) / 2;
        LayoutAtSize(text, style, middle, wrapWidth, result);
        if (Fits(result, boxSize))
            fitting = middle;
        else
            tooLarge = middle;
    }
    // The last size tried may have been too large: if 12 is the answer, the tries are 15, 12, 13,
    // and 12 has to be laid out again.
    if (result.ResolvedSize != fitting)
        LayoutAtSize(text, style, fitting, wrapWidth, result);
}

void TextLayoutBuilder::LayoutAtSize(std::string_view text, const TextStyle& style, int size, float wrapWidth,
                                     TextLayoutResult& result)
{
    result.ResolvedSize = size;
    result.LineHeight = m_measurer.LineHeight(style.Face, size);
    // A spacing that isn't finite counts as 1, and a negative one as 0, so lines never advance
    // upwards through it.
    const float spacing = std::isfinite(style.LineSpacing) ? std::max(style.LineSpacing, 0.0f) : 1.0f;
    result.LineAdvance = m_measurer.LineSkip(style.Face, size) * spacing;
    result.Lines.clear();
    result.Size = {};
    if (text.empty())
        return;

    std::size_t paragraphStart = 0;
    while (true)
    {
        // A newline at the very end still opens one more paragraph, so "a\n" gives two lines, the
        // second empty.
        const std::size_t newline = text.find('\n', paragraphStart);
        std::size_t paragraphEnd = newline == std::string_view::npos ? text.size() : newline;
        // Drops the '\r' of a "\r\n" ending so that it is neither measured nor part of the line.
        if (paragraphEnd > paragraphStart && text[paragraphEnd - 1] == '\r')
            --paragraphEnd;
        LayoutParagraph(text, paragraphStart, paragraphEnd, style.Face, size, wrapWidth, result);
        if (newline == std::string_view::npos)
            break;
        paragraphStart = newline + 1;
    }

    float widest = 0.0f;
    for (const TextLine& line : result.Lines)
        widest = std::max(widest, line.Width);
    const auto lineCount = static_cast<float>(result.Lines.size());
    // The last line adds its full height and not an advance: three lines with advance 20 and
    // height 18 make 2 * 20 + 18 = 58.
    result.Size = {widest, (lineCount - 1.0f) * result.LineAdvance + result.LineHeight};
}

void TextLayoutBuilder::LayoutParagraph(std::string_view text, std::size_t start, std::size_t end, FontFace face,
                                        int size, float wrapWidth, TextLayoutResult& result)
{
    // An empty paragraph still adds a line, so blank lines keep their height.
    if (wrapWidth <= 0.0f || start == end)
    {
        AddLine(text, start, end, face, size, result);
        return;
    }

    std::size_t lineStart = start;
    std::size_t lineEnd = start;  // end of the last word that fits; lineStart while the line is empty
    while (lineStart < end)
    {
        // Each pass tries one more word with the spaces before it, measured from the line's start.
        // With room for five equal-width characters, "aa bb cc" accepts "aa" and "aa bb", rejects
        // the whole, and starts the next line at "cc".
        std::size_t wordEnd = lineEnd;
        while (wordEnd < end && IsSpace(text[wordEnd]))
            ++wordEnd;
        while (wordEnd < end && !IsSpace(text[wordEnd]))
            wordEnd += SequenceLength(text, wordEnd);
        wordEnd = std::min(wordEnd, end);

        const bool lineIsEmpty = lineEnd == lineStart;
        const float width = m_measurer.MeasureWidth(text.substr(lineStart, wordEnd - lineStart), face, size);
        if (width <= wrapWidth + FitTolerance)
        {
            lineEnd = wordEnd;
            if (lineEnd < end)
                continue;
        }
        else if (lineIsEmpty)
        {
            // The word is too wide even alone, so it is cut. When the line already holds words,
            // lineEnd stays put and the rejected word is tried again on the next line.
            lineEnd = LongestFittingPrefix(text, lineStart, wordEnd, face, size, wrapWidth);
        }

        AddLine(text, lineStart, lineEnd, face, size, result);
        lineStart = lineEnd;
        // Spaces at a break belong to neither line; those at the start of a paragraph are kept as
        // indentation.
        while (lineStart < end && IsSpace(text[lineStart]))
            ++lineStart;
        lineEnd = lineStart;
    }
}

// Returns an offset beyond start, which guarantees that LayoutParagraph's loop moves forward.
std::size_t TextLayoutBuilder::LongestFittingPrefix(std::string_view text, std::size_t start, std::size_t end,
                                                    FontFace face, int size, float wrapWidth)
{
    // At least one code point per line, or a glyph wider than the box would never be placed.
    std::size_t fitting = start + SequenceLength(text, start);
    std::size_t next = fitting;
    while (next < end)
    {
        next += SequenceLength(text, next);
        if (m_measurer.MeasureWidth(text.substr(start, next - start), face, size) > wrapWidth + FitTolerance)
            break;
        fitting = next;
    }
    return std::min(fitting, end);
}

void TextLayoutBuilder::AddLine(std::string_view text, std::size_t start, std::size_t end, FontFace face, int size,
                                TextLayoutResult& result)
{
    // Trailing spaces count in neither length nor width: "ab  " is stored with length 2, and a
    // line of only spaces with length and width 0.
    std::size_t trimmed = end;
    while (trimmed > start && IsSpace(text[trimmed - 1]))
        --trimmed;
    const float width = trimmed > start ? m_measurer.MeasureWidth(text.substr(start, trimmed - start), face, size) : 0.0f;
    result.Lines.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(trimmed - start), width});
}

}  // namespace Platform
