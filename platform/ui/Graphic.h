#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI
{

/// Something on a canvas that is drawn and can take pointer input. The base draws nothing; the drawing
/// pass reads the state of the concrete kinds (Image, Text, TextureImage, MeshGraphic) and never changes it.
///
/// The drawn colour is the colour times a tint, which selectables cross-fade (a button's pressed look) and
/// toggles fade in alpha (a check mark), so a tween of the colour and a button's tint never fight.
class Graphic : public Component
{
public:
    Color GetColor() const { return m_color; }
    /// NaN channels read as 0.
    void SetColor(Color color);
    float GetAlpha() const { return m_color.a; }
    /// Clamped to 0..1; NaN reads as 0.
    void SetAlpha(float alpha);

    /// Off: pointer hit tests pass through this graphic.
    bool IsPointerTarget() const { return m_pointerTarget; }
    void SetPointerTarget(bool target) { m_pointerTarget = target; }

    RectTransform& GetRectTransform() const { return RectTransform::Ensure(GetSceneObject()); }

    /// Fades the tint to `target` over real seconds (0: at once), from wherever the tint is now.
    void CrossFadeColor(Color target, float durationSeconds);
    void CrossFadeAlpha(float alpha, float durationSeconds);
    /// The tint as of this frame's real time.
    Color GetTint() const;
    /// Colour times tint: what the drawing pass uses, before alpha groups.
    Color GetDrawColor() const;

    /// Whether a point of the rect's space counts as a hit; the rect by default.
    virtual bool ContainsLocalPoint(Vector2 localPoint) const;

    void Awake() override;

protected:
    Graphic() = default;

private:
    struct Fade
    {
        Color From = Color::White();
        Color To = Color::White();
        double Start = 0.0;
        float Duration = 0.0f;

        Color At(double now) const;
    };

    Color m_color = Color::White();
    bool m_pointerTarget = true;
    Fade m_tintFade;
    Fade m_alphaFade;  // only the alpha channel is used
};

}  // namespace Platform::UI
