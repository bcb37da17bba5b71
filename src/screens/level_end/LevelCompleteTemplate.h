#pragma once

namespace Platform
{
class SceneObject;
}

namespace UI::Panels
{

class LevelCompletePanel;

/// Builds the level-complete screen. It shares the display with the currency counters above, the menu's
/// side buttons and the upgrade screen below, so its own parts keep to the band between them: the level
/// cleared and its progress, then the coin multiplier or the missiles in one slot, the repair offer and
/// the prompt. The reward spinner, when on, lies over a dimmed display before the others open.
class LevelCompleteTemplate final
{
public:
    LevelCompleteTemplate() = delete;

    static void Build(Platform::SceneObject& root, LevelCompletePanel& panel);
};

}  // namespace UI::Panels
