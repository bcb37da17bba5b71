#pragma once

#include <string_view>
#include <vector>

namespace Platform
{
class WorldText;
}

namespace Game::Fx
{

/// The shared steps of the effects' texts: one string on a label and its outline copies, and a label kept
/// whole inside the play field.
class FxLabel final
{
public:
    FxLabel() = delete;

    static constexpr float FieldMargin = 0.15f;  // world units left free at each wall

    static void SetText(Platform::WorldText* text, const std::vector<Platform::WorldText*>& outline, std::string_view value);
    /// Slides the label (and its outline, which rides on it) sideways on its effect so that, at
    /// `shownScale` of the effect, none of it lies beyond a wall; a label wider than the field stays centred.
    /// Needs the runtime's fonts to measure; without them the label stays where it is.
    static void KeepInsideField(Platform::WorldText& text, float shownScale);
};

}  // namespace Game::Fx
