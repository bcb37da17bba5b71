#pragma once

#include "src/playfield/balls/ABallView.h"

#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

#include <cstdint>

namespace Platform
{
class SpriteRenderer;
class WorldText;
}  // namespace Platform
namespace Game
{
class ICurrentTheme;
class ThemeInfo;
}  // namespace Game
namespace Game::Levels
{
class LevelManager;
}

namespace Game::Ball
{

/// A normal ball: its number on a disc whose colour steps through the theme's five ball colours as the
/// value falls against the level's reference value, sized by its level, drawn behind smaller balls.
class BallView final : public ABallView, public Kestrane::InjectionFramework::IInjectable
{
public:
    // Disc size per level, in multiples of a 512-pixel disc picture.
    static constexpr float DefaultSize = 0.22f;
    static constexpr float BallSizeL0 = 0.22f;
    static constexpr float BallSizeL1 = 0.33f;
    static constexpr float BallSizeL2 = 0.495f;
    static constexpr float BallSizeL3 = 0.66f;

    // Set on the template. The disc sits on a child of the view's object, so the hit pulse can scale it
    // while the object keeps the level's size; the overlay, when there is one, rides on the disc.
    Platform::SpriteRenderer* SpriteRenderer = nullptr;
    Platform::SpriteRenderer* SpriteRendererExtra = nullptr;  // may stay null
    Platform::WorldText* Label = nullptr;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;

    void Init(BallModel* model, std::int32_t order) override;
    void Refresh() override;
    void ShakeOnHit() override;
    void AnimateCannonHit() override;
    void OnDisable() override;

    /// The colour a ball of `value` shows against the reference `redColorAfter`: the first step at or above
    /// it, blended linearly down the steps to the fifth at 0. A reference of 0 or less (no level model)
    /// counts every positive value as reaching it.
    static Platform::Color ColorForValue(const ThemeInfo& theme, std::int64_t value, std::int32_t redColorAfter);
    /// The size of a level's disc; levels above 3 keep the largest.
    static float SizeOfLevel(std::int32_t level);

    bool IsPulsing() const { return _hitShakeTweener.IsActive(); }

private:
    void StopHitPulse();
    void ShowValue(std::int64_t value);

    // Injected; the scene's services outlive every ball.
    ICurrentTheme* _themeManager = nullptr;
    Levels::LevelManager* _levelManager = nullptr;

    Platform::Tween _hitShakeTweener;          // stale while no pulse runs
    const ThemeInfo* _theme = nullptr;         // kept by the theme manager for its whole life
    std::int32_t _redColorAfter = 0;
    // The text cache keys on the string, so the label is rewritten only when the number changes.
    std::int64_t shownValue = 0;
    bool hasShownValue = false;
};

}  // namespace Game::Ball
