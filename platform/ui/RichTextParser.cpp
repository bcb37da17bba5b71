/*
 * Turns tagged markup into display text plus a list of spans that say how each part looks. Parse
 * scans from left to right and hands plain runs and recognised tags to a Builder, which remembers
 * the open colours and the current link while it appends to the caller's RichText. Whatever
 * ParseTag refuses goes through as ordinary text, so no input is an error. Spans are added in step
 * with the text and hold byte offsets, which keeps them contiguous and covering all of it.
 */
#include "platform/ui/RichTextParser.h"

#include <charconv>
#include <vector>

namespace Platform::UI
{
namespace
{
// Tags longer than this are text that happens to contain '<' and '>'.
constexpr std::size_t MaxTagLength = 128;

enum class TagKind
{
    ColorOpen,
    ColorClose,
    Sprite,
    LinkOpen,
    LinkClose,
};

// Only the field that belongs to Kind carries a value. LinkId is a view into the markup, so a Tag
// must be applied while the markup is still alive; Builder makes the lasting copy.
struct Tag
{
    TagKind Kind = TagKind::ColorClose;
    Color TagColor;
    int Sprite = 0;
    std::string_view LinkId;
};

// Changes ASCII letters only, so the bytes of multi-byte UTF-8 characters pass through untouched
// and the locale plays no part.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i]))
            return false;
    return true;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::string_view Unquote(std::string_view text)
{
    text = Trim(text);
    // The size check keeps a lone quote character from counting as both the opening and the
    // closing one.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        return text.substr(1, text.size() - 2);
    return text;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Takes the digits after the '#'. With 3 or 6 digits the alpha stays at 1. The colour is written
// only once every digit has parsed: "ffca00" gives 255, 202 and 0, each divided by 255.
bool ParseHex(std::string_view digits, Color& color)
{
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8)
        return false;
    const bool shortForm = n <= 4;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const std::size_t count = shortForm ? n : n / 2;
    for (std::size_t c = 0; c < count; ++c)
    {
        int value = 0;
        if (shortForm)
        {
            const int d = HexDigit(digits[c]);
            if (d < 0)
                return false;
            // Multiplying by 17 repeats the digit, so 'f' becomes 255 and '8' becomes 136 (0x88),
            // the same as writing it twice.
            value = d * 17;
        }
        else
        {
            const int high = HexDigit(digits[c * 2]);
            const int low = HexDigit(digits[c * 2 + 1]);
            if (high < 0 || low < 0)
                return false;
            value = high * 16 + low;
        }
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// The number must fill the whole text: "3x", an empty value, a negative number and one too large
// for int all fail. The index may already have been overwritten on failure, so use it only after
// true.
bool ParseIndex(std::string_view text, int& index)
{
    text = Unquote(text);
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, index);
    return error == std::errc() && at == end && index >= 0;
}

// Takes the text between '<' and '>'. On false the tag may be half filled, since Kind is set
// before the value is parsed, and the caller must drop it.
bool ParseTag(std::string_view body, Tag& tag)
{
    body = Trim(body);
    if (EqualsIgnoreCase(body, "/color"))
    {
        tag.Kind = TagKind::ColorClose;
        return true;
    }
    if (EqualsIgnoreCase(body, "/link"))
    {
        tag.Kind = TagKind::LinkClose;
        return true;
    }
    if (StartsWithIgnoreCase(body, "color="))
    {
        tag.Kind = TagKind::ColorOpen;
        return RichTextParser::TryParseColor(Unquote(body.substr(6)), tag.TagColor);
    }
    if (StartsWithIgnoreCase(body, "link="))
    {
        tag.Kind = TagKind::LinkOpen;
        tag.LinkId = Unquote(body.substr(5));
        return true;
    }
    // Both spellings end at the same number: "sprite=4" loses its '=', while "sprite index=4"
    // loses the spaces and then the six characters of "index=".
    if (StartsWithIgnoreCase(body, "sprite"))
    {
        std::string_view rest = body.substr(6);
        if (!rest.empty() && rest.front() == '=')
        {
            rest.remove_prefix(1);
        }
        else
        {
            rest = Trim(rest);
            if (!StartsWithIgnoreCase(rest, "index="))
                return false;
            rest.remove_prefix(6);
        }
        tag.Kind = TagKind::Sprite;
        return ParseIndex(rest, tag.Sprite);
    }
    return false;
}

// Writes into the RichText it was given, which must outlive it. The look for the next piece of
// text is the last entry of m_colors together with m_link.
class Builder
{
public:
    explicit Builder(RichText& result) : m_result(result) {}

    void AppendText(std::string_view text)
    {
        if (text.empty())
            return;
        const auto start = static_cast<std::uint32_t>(m_result.Display.size());
        m_result.Display.append(text);
        if (!m_result.Spans.empty())
        {
            RichTextSpan& last = m_result.Spans.back();
            // Text that looks the same as the last span lengthens it. "a < b" arrives as "a ", "<"
            // and " b" but ends as one span of 5 bytes. A picture's span is never extended, as it
            // must cover just its placeholder.
            if (last.SpriteIndex < 0 && last.LinkIndex == m_link && last.HasColor == !m_colors.empty() &&
                (m_colors.empty() || last.SpanColor == m_colors.back()))
            {
                last.Length += static_cast<std::uint32_t>(text.size());
                return;
            }
        }
        m_result.Spans.push_back(MakeSpan(start, static_cast<std::uint32_t>(text.size())));
    }

    void Apply(const Tag& tag)
    {
        switch (tag.Kind)
        {
        case TagKind::ColorOpen:
            m_colors.push_back(tag.TagColor);
            break;
        case TagKind::ColorClose:
            // A closing tag with nothing open is dropped without being shown; popping an empty
            // vector would be undefined.
            if (!m_colors.empty())
                m_colors.pop_back();
            break;
        case TagKind::LinkOpen:
            // The index is taken before the id is added, so it points at the new entry. Links do
            // not nest: a second opening tag replaces the first, and one closing tag ends linking
            // altogether.
            m_link = static_cast<int>(m_result.LinkIds.size());
            m_result.LinkIds.emplace_back(tag.LinkId);
            break;
        case TagKind::LinkClose:
            m_link = -1;
            break;
        case TagKind::Sprite:
        {
            // The start must be read before the placeholder is appended. Going around AppendText
            // gives each picture its own span, even when two stand side by side.
            const auto start = static_cast<std::uint32_t>(m_result.Display.size());
            const std::string_view placeholder = RichText::SpritePlaceholder;
            m_result.Display.append(placeholder);
            RichTextSpan span = MakeSpan(start, static_cast<std::uint32_t>(placeholder.size()));
            span.SpriteIndex = tag.Sprite;
            m_result.Spans.push_back(span);
            break;
        }
        }
    }

private:
    RichTextSpan MakeSpan(std::uint32_t start, std::uint32_t length) const
    {
        RichTextSpan span;
        span.Start = start;
        span.Length = length;
        span.HasColor = !m_colors.empty();
        if (span.HasColor)
            span.SpanColor = m_colors.back();
        span.LinkIndex = m_link;
        return span;
    }

    RichText& m_result;
    std::vector<Color> m_colors;
    int m_link = -1;
};
}  // namespace

// Expects the value already trimmed and unquoted, as ParseTag passes it. On failure the colour
// keeps its old value.
bool RichTextParser::TryParseColor(std::string_view value, Color& color)
{
    if (!value.empty() && value.front() == '#')
        return ParseHex(value.substr(1), color);
    struct Named
    {
        const char* Name;
        Color Value;
    };
    static constexpr Named Names[] = {
        {"black", {0.0f, 0.0f, 0.0f, 1.0f}},         {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
        {"green", {0.0f, 1.0f, 0.0f, 1.0f}},         {"orange", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
        {"purple", {160.0f / 255.0f, 32.0f / 255.0f, 240.0f / 255.0f, 1.0f}},
        {"red", {1.0f, 0.0f, 0.0f, 1.0f}},           {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
        {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
    };
    for (const Named& named : Names)
    {
        if (EqualsIgnoreCase(value, named.Name))
        {
            color = named.Value;
            return true;
        }
    }
    return false;
}

// The result is cleared before the markup is read, so the markup must not be a view into that same
// result.
void RichTextParser::Parse(std::string_view markup, RichText& result)
{
    result.Clear();
    Builder builder(result);
    std::size_t i = 0;
    while (i < markup.size())
    {
        if (markup[i] != '<')
        {
            const std::size_t next = markup.find('<', i);
            const std::size_t end = next == std::string_view::npos ? markup.size() : next;
            builder.AppendText(markup.substr(i, end - i));
            i = end;
            continue;
        }
        const std::size_t close = markup.find('>', i + 1);
        const std::size_t reopen = markup.find('<', i + 1);
        Tag tag;
        // A tag needs a '>' before the next '<'. In "<<color=red>" the first '<' is therefore
        // shown as text and the second one still opens the colour.
        if (close != std::string_view::npos && (reopen == std::string_view::npos || close < reopen) &&
            close - i - 1 <= MaxTagLength && ParseTag(markup.substr(i + 1, close - i - 1), tag))
        {
            builder.Apply(tag);
            i = close + 1;
            continue;
        }
        // Only the '<' itself is emitted. Scanning resumes right after it, so a real tag further
        // on is still found and the loop always advances.
        builder.AppendText("<");
        ++i;
    }
}

void RichTextParser::Plain(std::string_view text, RichText& result)
{
    result.Clear();
    result.Display.assign(text);
    // An empty text gets no span at all, matching what Parse leaves for empty markup.
    if (!text.empty())
        result.Spans.push_back({0, static_cast<std::uint32_t>(text.size())});
}

}  // namespace Platform::UI
