/*
 * Turns a string and its style into measured lines, then answers size, position and link queries
 * from them. Setters for layout inputs return early when nothing changes; otherwise they call
 * Changed, which raises m_revision and, for an active text, requests a layout rebuild. Nothing is
 * measured at that point: the const queries fill three separate caches on demand through Cached.
 * Layout works on m_parsed.Display, not m_text, so line and span offsets are positions in the text
 * after markup is resolved.
 */
#include "platform/ui/Text.h"

#include "platform/core/SceneObject.h"
#include "platform/render/ITextMeasurer.h"
#include "platform/render/TextLayoutBuilder.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RichTextParser.h"
#include "platform/ui/TextMeasure.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI
{
namespace
{
/// Lays `text` out once per change of its inputs.
const TextLayoutResult& Cached(auto& cache, std::uint64_t revision, Vector2 box, std::string_view text,
                               const TextStyle& style)
{
    // The key leaves out `text` and `style`, so the caller must raise the revision whenever either
    // changes. The generation covers a replaced measurer, and the box covers a resized rect.
    const std::uint64_t generation = TextMeasure::Generation();
    if (cache.Revision == revision && cache.Generation == generation && cache.Box == box)
        return cache.Result;
    TextLayoutBuilder builder(TextMeasure::Get());
    builder.Build(text, style, box, cache.Result);
    cache.Revision = revision;
    cache.Generation = generation;
    cache.Box = box;
    return cache.Result;
}
}  // namespace

void Text::SetText(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    // Must come before Changed, so that a layout made for the new revision reads the new display
    // text.
    Reparse();
    Changed();
}

void Text::SetFontFace(FontFace face)
{
    if (m_face == face)
        return;
    m_face = face;
    Changed();
}

void Text::SetFontSize(int size)
{
    size = std::max(size, 1);
    if (m_fontSize == size)
        return;
    m_fontSize = size;
    Changed();
}

void Text::SetAlignment(TextAnchor alignment)
{
    if (m_alignment == alignment)
        return;
    m_alignment = alignment;
    Changed();
}

void Text::SetWrapping(bool wrap)
{
    if (m_wrap == wrap)
        return;
    m_wrap = wrap;
    Changed();
}

void Text::SetLineSpacing(float spacing)
{
    if (m_lineSpacing == spacing)
        return;
    m_lineSpacing = spacing;
    Changed();
}

void Text::SetBestFit(bool bestFit)
{
    if (m_bestFit == bestFit)
        return;
    m_bestFit = bestFit;
    Changed();
}

void Text::SetBestFitRange(int minSize, int maxSize)
{
    // The maximum is fixed first because it bounds the minimum: a request for 50..20 becomes
    // 20..20.
    maxSize = std::max(maxSize, 1);
    minSize = std::clamp(minSize, 1, maxSize);
    if (m_bestFitMin == minSize && m_bestFitMax == maxSize)
        return;
    m_bestFitMin = minSize;
    m_bestFitMax = maxSize;
    Changed();
}

void Text::SetRichText(bool richText)
{
    if (m_richText == richText)
        return;
    m_richText = richText;
    Reparse();
    Changed();
}

void Text::Reparse()
{
    if (m_richText)
        RichTextParser::Parse(m_text, m_parsed);
    else
        RichTextParser::Plain(m_text, m_parsed);
}

void Text::Changed()
{
    // Raised even while the text is inactive, so its caches still go stale. The rebuild request
    // skipped in that case is made by OnEnable.
    ++m_revision;
    if (IsActiveAndEnabled())
        LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void Text::OnEnable()
{
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void Text::OnDisable()
{
    // An object without a rect transform is tolerated here; there is then nothing to mark.
    if (const RectTransform* rect = RectTransform::Of(GetSceneObject()))
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

TextStyle Text::LayoutStyle() const
{
    TextStyle style;
    style.Face = m_face;
    // With best fit on, the plain font size is ignored and the search starts from the range's
    // maximum.
    style.Size = m_bestFit ? m_bestFitMax : m_fontSize;
    style.BestFit = m_bestFit;
    style.MinSize = m_bestFitMin;
    style.Wrap = m_wrap;
    style.LineSpacing = m_lineSpacing;
    return style;
}

const TextLayoutResult& Text::GetLayout() const
{
    return Cached(m_layout, m_revision, GetRectTransform().GetRect().Size(), m_parsed.Display, LayoutStyle());
}

int Text::GetResolvedFontSize() const { return GetLayout().ResolvedSize; }

float Text::PreferredWidth() const
{
    // With wrapping off the zero box breaks no lines, and as a constant key it keeps this cache
    // valid when the rect is resized. Style.Size is left alone, so a best-fit text reports its
    // width at the maximum size.
    TextStyle style = LayoutStyle();
    style.BestFit = false;
    style.Wrap = false;
    return Cached(m_preferredWidth, m_revision, {0.0f, 0.0f}, m_parsed.Display, style).Size.x;
}

float Text::PreferredHeight() const
{
    TextStyle style = LayoutStyle();
    style.BestFit = false;
    // Only the width enters the key, so the preferred height does not depend on the rect's current
    // height.
    const float width = GetRectTransform().GetRect().Width;
    return Cached(m_preferredHeight, m_revision, {width, 0.0f}, m_parsed.Display, style).Size.y;
}

float Text::GetLineLeft(std::size_t line) const
{
    const TextLayoutResult& layout = GetLayout();
    const UiRect rect = GetRectTransform().GetRect();
    const float width = line < layout.Lines.size() ? layout.Lines[line].Width : 0.0f;
    return rect.X + (rect.Width - width) * HorizontalShare(m_alignment);
}

float Text::GetLineTop(std::size_t line) const
{
    const TextLayoutResult& layout = GetLayout();
    const UiRect rect = GetRectTransform().GetRect();
    // The y axis points up, so the block starts at the rect's top edge and drops by its share of
    // the free height. Example: Y -50, height 100, a middle-aligned block 40 high gives 50 - 60 *
    // 0.5 = 20.
    const float blockTop = rect.Y + rect.Height - (rect.Height - layout.Size.y) * VerticalShare(m_alignment);
    return blockTop - static_cast<float>(line) * layout.LineAdvance;
}

float Text::MeasureRange(std::uint32_t start, std::uint32_t end) const
{
    const std::string& display = m_parsed.Display;
    // Start is limited first so that it can serve as the lower bound for end; a reversed range
    // then collapses to empty and measures 0.
    start = std::min<std::uint32_t>(start, static_cast<std::uint32_t>(display.size()));
    end = std::clamp<std::uint32_t>(end, start, static_cast<std::uint32_t>(display.size()));
    if (start == end)
        return 0.0f;
    return TextMeasure::Get().MeasureWidth(std::string_view(display).substr(start, end - start), m_face,
                                           GetResolvedFontSize());
}

int Text::FindLinkAt(Vector2 screenPoint) const
{
    Vector2 local;
    if (!GetRectTransform().ScreenPointToLocalPoint(screenPoint, local))
        return -1;
    return FindLinkAtLocal(local);
}

int Text::FindLinkAtLocal(Vector2 localPoint) const
{
    if (m_parsed.LinkIds.empty())
        return -1;
    const TextLayoutResult& layout = GetLayout();
    for (std::size_t i = 0; i < layout.Lines.size(); ++i)
    {
        const float top = GetLineTop(i);
        // A line covers LineHeight downwards from its top, while lines are LineAdvance apart, so a
        // point in a gap between them hits nothing.
        if (localPoint.y > top || localPoint.y < top - layout.LineHeight)
            continue;
        const TextLine& line = layout.Lines[i];
        const std::uint32_t lineEnd = line.Start + line.Length;
        const float left = GetLineLeft(i);
        for (const RichTextSpan& span : m_parsed.Spans)
        {
            const std::uint32_t start = std::max(span.Start, line.Start);
            const std::uint32_t end = std::min(span.Start + span.Length, lineEnd);
            if (span.LinkIndex < 0 || start >= end)
                continue;
            // Both edges are measured from the start of the line, because `left` is where the line
            // begins, not the span.
            const float from = left + MeasureRange(line.Start, start);
            const float to = left + MeasureRange(line.Start, end);
            if (localPoint.x >= from && localPoint.x <= to)
                return span.LinkIndex;
        }
    }
    return -1;
}

std::string_view Text::GetLinkId(int linkIndex) const
{
    if (linkIndex < 0 || static_cast<std::size_t>(linkIndex) >= m_parsed.LinkIds.size())
        return {};
    return m_parsed.LinkIds[static_cast<std::size_t>(linkIndex)];
}

}  // namespace Platform::UI
