#pragma once

#include <string_view>

namespace Platform
{
class Resources;
}

namespace Game::Ball::Boss
{

/// The three boss templates and the catalogue that lists them. Each boss object is built from shapes: a
/// body with its kind's horns, fins or spikes behind it, a face (eyes that follow the cannon and blink, a
/// closed mouth and an open one for releases), a white hit flash and its value on the forehead.
class BossTemplates final
{
public:
    static constexpr std::string_view BossEightPath = "Bosses/BossEight";
    static constexpr std::string_view BossFloatPath = "Bosses/BossFloat";
    static constexpr std::string_view BossRollPath = "Bosses/BossRoll";
    /// World units: a boss is a little larger than the largest numbered ball and about a third of the
    /// field's width across.
    static constexpr float ColliderRadius = 1.6f;

    /// Registers the templates, then the catalogue (a BossInfoCollection asset at its resource path) that
    /// points at them. Registering again replaces both.
    static void Register(Platform::Resources& resources);
};

}  // namespace Game::Ball::Boss
