#pragma once

namespace Platform
{
class Renderer;
}

namespace Game::Cannon
{

/// The launcher component of the "Missile/MissileLauncher" template, as the cannon manager mounts it on the
/// main cannon. The template belongs to the missiles, above the play field, so its component implements
/// this; the manager finds it on the launcher object and switches it (a Platform::Component) and its
/// renderer off while the cannon lies in pieces.
class IMissileLauncher
{
public:
    virtual ~IMissileLauncher() = default;
    /// `index` in the launcher list and the number of launchers mounted (the win streak).
    virtual void Init(int index, int totalMissileLauncherCount) = 0;
    /// The launcher's sprite; may be null.
    virtual Platform::Renderer* LauncherRenderer() const = 0;
};

}  // namespace Game::Cannon
