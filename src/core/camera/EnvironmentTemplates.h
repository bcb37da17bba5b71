#pragma once

namespace Platform
{
class Resources;
class SceneObject;
struct Template;
}

namespace Game::Environment
{

/// The scenery a theme shows behind the play field, as templates of the resource store: a sky fading from
/// the theme's top colour to its horizon colour, hills, drifting clouds, the ground the balls bounce on
/// (its top at y = 0) and a shark fin that cuts through it now and then. The environment fits the camera
/// to the screen and paints itself in the theme's colours.
class EnvironmentTemplates final
{
public:
    static constexpr const char* ThemeEnvironmentPath = "Environment/ThemeEnvironment";
    static constexpr const char* CloudPath = "Environment/Cloud";

    static void Register(Platform::Resources& resources);

    /// `cloud` may be null: the sky then stays clear (the spawner warns).
    static void BuildThemeEnvironment(Platform::SceneObject& root, const Platform::Template* cloud);
    /// A cloud at scale 1; `variant` picks one of the cloud outlines.
    static void BuildCloud(Platform::SceneObject& root, int variant);
};

}  // namespace Game::Environment
