/*
 * Declares three static build functions, each taking a scene root and a panel to build for; the
 * forward declarations spare includers the panels' own headers.
 */
#pragma once

namespace Platform
{
class SceneObject;
}

namespace UI::Panels
{

class GameOverPanel;
class SecondChancePanel;
class SkipLevelPanel;

/// Builds the second-chance, game-over and skip-level screens.
class LossScreenTemplates final
{
public:
    LossScreenTemplates() = delete;

    static void BuildSecondChance(Platform::SceneObject& root, SecondChancePanel& panel);
    static void BuildGameOver(Platform::SceneObject& root, GameOverPanel& panel);
    static void BuildSkipLevel(Platform::SceneObject& root, SkipLevelPanel& panel);
};

}  // namespace UI::Panels
