#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class Camera;
class Transform;
}  // namespace Platform

namespace Platform::UI
{
class AlphaGroup;
class Canvas;
class Graphic;
class RectTransform;
class Text;
}  // namespace Platform::UI

namespace Game::Cannon
{

/// The small health bar over the main cannon, on a canvas in the world: its fill and number glide to
/// each new health, it pulses and flushes red on damage while the loss floats up from the cannon, and
/// it fades in for a change and out again after it. Invisible until first shown; satellites, which get no
/// camera, never show theirs. Everything runs on real time, so it keeps moving in slow motion.
class CannonHealthView final : public Platform::Component
{
public:
    static constexpr float ShowAnimationDuration = 0.2f;
    static constexpr float HideAnimationDuration = 0.2f;
    static constexpr float ProgressAnimationStartDelay = 0.15f;
    static constexpr float ProgressAnimationDuration = 0.65f;
    static constexpr float ProgressAnimationEndDelay = 1.0f;

    // Set on the template.
    Platform::UI::Canvas* canvas = nullptr;
    Platform::UI::AlphaGroup* canvasGroup = nullptr;  // fades the bar (the damage numbers float apart)
    Platform::UI::RectTransform* healthBarTransform = nullptr;
    Platform::UI::RectTransform* healthBarFillTransform = nullptr;
    Platform::UI::Graphic* healthBarFill = nullptr;
    Platform::UI::Text* text = nullptr;
    std::vector<Platform::UI::Text*> damageTexts;
    std::string textFormat = "{0}";
    float scaleValue = 1.0f;
    float scaleDuration = 1.0f;
    Platform::AnimationCurve scaleCurve = Platform::AnimationCurve::Linear01();
    float alphaDurationStart = 0.3f;
    Platform::Color damageColorStart{1.0f, 59.0f / 255.0f, 59.0f / 255.0f, 0.0f};
    float xPositionOffset = 3.0f;
    float yPositionOffset = 3.0f;
    float xPositionDuration = 0.5f;
    float yPositionDuration = 0.5f;
    float colorBlinkDuration = 0.2f;
    int colorBlinkLoops = 6;
    Platform::AnimationCurve colorBlinkCurve = Platform::AnimationCurve::Linear01();
    Platform::Color damageColorBlink{1.0f, 1.0f, 1.0f, 1.0f};
    float alphaDurationEnd = 0.1f;
    bool changeHPColor = false;
    Platform::Color healthBarColorStart{1.0f, 59.0f / 255.0f, 59.0f / 255.0f, 0.0f};
    float healthBarColorDurationStart = 0.15f;
    float healthBarScaleStart = 1.0f;
    Platform::AnimationCurve healthBarScaleCurve = Platform::AnimationCurve::Linear01();
    float healthBarScaleDuration = 0.2f;
    int healthBarScaleLoops = 6;
    float healthBarScaleEnd = 1.15f;
    float healthBarColorDurationEnd = 0.0f;
    bool hideAutomatically = true;

    /// With no camera (a satellite) the bar stays unset and never shows.
    void Init(Platform::Camera* mainCamera, Platform::Transform* cannon);
    void Show(bool force);
    void Hide(bool force);
    void SetAutoHide(bool autoHide) { hideAutomatically = autoHide; }
    /// Glides the fill to `progress` of its width, counting the number along; fades the bar in, and out
    /// again afterwards while hiding automatically. A bar of full health 0 (or a fraction that is not a
    /// number) shows 0.
    void SetProgress(float progress, float fullHp);
    void SetProgressWithoutAnimation(float progress, float fullHp);
    /// Floats the loss (a text such as "-3") up from the cannon and flashes the bar.
    void OnDamage(std::string_view value);

    float Alpha() const;
    float FillWidth() const;
    float InitialFillWidth() const { return initialFillWidth; }
    const std::string& NumberText() const;

    void Awake() override;

private:
    static float SafeProgress(float progress, float fullHp);
    void SetFillWidth(float width);
    void ShowNumber(std::int64_t value);
    void FadeTo(float alpha, float perUnitSeconds, Platform::Tween& running);
    void FlashBar();

    Platform::Transform* cannonTransform = nullptr;
    float initialFillWidth = 0.0f;
    std::size_t damageTextIndex = 0;
    Platform::Color textDefaultColor = Platform::Color::White();
    Platform::Color healthBarDefaultColor = Platform::Color::White();
    Platform::Sequence progressAnimation;
    Platform::Tween showAnimation;
    Platform::Tween hideAnimation;
    Platform::Sequence flashAnimation;
    std::vector<Platform::Sequence> damageAnimations;  // one per damage number
    std::int64_t shownNumber = -1;
    std::string numberText;  // reused, so counting the number along allocates nothing once warm
};

}  // namespace Game::Cannon
