#pragma once

#include "platform/ui/RichText.h"

#include <string_view>

namespace Platform::UI
{

/// The markup the game's texts use:
///   <color=red>..</color>, <color=#ffca00>..</color> (#RGB, #RGBA, #RRGGBB, #RRGGBBAA; names black, blue,
///   green, orange, purple, red, white, yellow; the value may be quoted), nesting;
///   <sprite index=N> or <sprite=N>: an inline picture N of the text's sprite sheet;
///   <link="id">..</link> (or <link=id>): a stretch that reports `id` when tapped.
/// Anything else that looks like a tag, and tags with values that do not parse, stay in the text as
/// written: a stray '<' in a message is shown, not swallowed.
class RichTextParser final
{
public:
    static void Parse(std::string_view markup, RichText& result);
    /// The text as written, one span, no markup: for player-typed names.
    static void Plain(std::string_view text, RichText& result);
    /// Named or hex colour as a colour tag's value takes it.
    static bool TryParseColor(std::string_view value, Color& color);
};

}  // namespace Platform::UI
