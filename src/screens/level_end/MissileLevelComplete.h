#pragma once

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/Tween.h"

#include <functional>
#include <string>
#include <vector>

namespace Platform::UI
{
class Image;
class RectTransform;
}  // namespace Platform::UI

namespace Kestrane::SignalHub
{
class SignalHub;
}

namespace Game::CrossPromo
{
class ICrossPromoOpener;
}

namespace Game::Stats
{
class StatManager;
}

namespace UI::Panels
{

/// The win-streak missiles of the level-complete screen: it slides in, shows the streak as it stood
/// before the win, fills the bar to the new missile and celebrates it (which makes the cannon remount
/// its launchers), then slides out again. A streak past the last missile shows all of them at once.
///
/// Slides and fills run on game time. Sprite lists shorter than the icons, or a streak beyond them,
/// show what the lists hold and no more.
class MissileLevelComplete final : public Platform::Component, public Kestrane::InjectionFramework::IInjectable
{
public:
    static constexpr float HiddenLeftX = -1200.0f;
    static constexpr float HiddenRightX = 1200.0f;
    static constexpr float BarFillDuration = 0.5f;
    static constexpr int FullStreak = 3;

    // Set on the template: pictures by name, one per icon.
    std::vector<Platform::WeakRef<Platform::UI::Image>> Bars;        // between the icons
    std::vector<Platform::WeakRef<Platform::UI::Image>> FilledBars;  // the fill over each bar
    std::string ActiveBarSprite;
    std::string DeactiveBarSprite;
    std::vector<Platform::WeakRef<Platform::UI::Image>> Icons;
    std::vector<std::string> ActiveSprites;
    std::vector<std::string> DeactiveSprites;
    float _animationDuration = 0.3f;  // one slide

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    /// Off screen to the left, ready to slide in.
    void Init();
    void Open();
    /// Slides out to the right, then `onDone`.
    void Close(std::function<void()> onDone);

    /// The streak the view shows: the saved win-streak statistic.
    int Streak() const;

    void OnDestroy() override;

private:
    void ClearIcons();
    void SetIcons(int streak, int count);
    void Refresh();
    void Celebrate(int streak);
    void SetX(float x);
    Platform::UI::RectTransform* Rect() const;

    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    Game::Stats::StatManager* statManager = nullptr;
    // Optional: the cross-promotion lives above the screens; without it no overlay comes back.
    Game::CrossPromo::ICrossPromoOpener* crossPromoManager = nullptr;
    Platform::Tween slide;
    Platform::Tween fill;
};

}  // namespace UI::Panels
