#pragma once

#include "platform/core/Math.h"
#include "platform/core/WeakRef.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Platform
{
class Component;
class SceneObject;
}
namespace Platform::UI
{
class Button;
}
namespace Kestrane::UIFramework
{
class UILayer;
class UIScreenBase;
}
namespace Game::GameStates
{
enum class GameState : int;
}

namespace OrbBurst::Autoplay
{

class GameLookup;

/// A control on screen and the pixel a finger presses to reach it.
struct TapTarget
{
    Platform::SceneObject* Object = nullptr;  // valid during the frame it was picked in
    Platform::Vector2 ScreenPoint;            // screen pixels, y up from the bottom left
};

/// What a player taps on the screens around play, read from the screens the frame shows: the start
/// control on the menu, "no thanks" on offers, the way back into play from the pause screen, a revive
/// or retry after a loss, and continue on the end-of-level screens. A control counts only when it is
/// active, accepts taps and a press on its centre really lands on it (nothing lies over it), so a
/// screen that is still sliding in, or waiting before it accepts taps, is simply tried again later.
class ScreenPicker final
{
public:
    explicit ScreenPicker(GameLookup& game);

    /// Whether a popup is up: play is covered and the finger must leave the field for it.
    bool IsPopupShown();
    /// The control to tap now; no object when there is nothing to tap yet.
    TapTarget Pick(Game::GameStates::GameState state, bool acceptRevive);

    /// The pixel at the centre of the object's rect, when a press there lands on the object or inside it.
    static bool TryTapPoint(const Platform::SceneObject& object, Platform::Vector2& screenPoint);

private:
    TapTarget PickPopup();
    TapTarget PickMenu();
    TapTarget PickPaused();
    TapTarget PickSecondChance(bool acceptRevive);
    TapTarget PickGameOver();
    TapTarget PickLevelComplete();

    static TapTarget Reach(Platform::UI::Button* button);
    static TapTarget Reach(Platform::Component* pressable);
    /// The first usable button under the root whose object has one of the names, in the names' order.
    static TapTarget ByName(const Platform::SceneObject& root, std::span<const std::string_view> names);
    /// The reward spinner's "no thanks", when the screen shows one.
    static TapTarget SpinnerSkip(const Kestrane::UIFramework::UIScreenBase& screen);
    template <class TScreen>
    TScreen* Shown() const;
    void CachePopupLayers();

    GameLookup& m_game;
    std::vector<Platform::WeakRef<Kestrane::UIFramework::UILayer>> m_popupLayers;
    bool m_layersCached = false;
};

}  // namespace OrbBurst::Autoplay
