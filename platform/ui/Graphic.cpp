/*
 * Keeps a graphic's own colour apart from a tint made of two timed fades, one for colour and one
 * for alpha. Nothing is stepped per frame: a fade's value is computed from its start time whenever
 * the tint is read. The drawn colour is the product of both.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

#include <cmath>

namespace Platform::UI
{
namespace
{
double RealNow()
{
    // Without a runtime, time stands at 0, so a fade begun then with a positive duration stays at
    // its start colour.
    Runtime* runtime = Runtime::TryCurrent();
    return runtime != nullptr ? runtime->GetClock().UnscaledTime() : 0.0;
}

float NoNaN(float v) { return std::isnan(v) ? 0.0f : v; }

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

Color Graphic::Fade::At(double now) const
{
    // Avoids dividing by zero and makes a default Fade read as finished.
    if (Duration <= 0.0f)
        return To;
    const float t = Mathf::Clamp01(static_cast<float>((now - Start) / Duration));
    return Color::Lerp(From, To, t);
}

void Graphic::Awake() { RectTransform::Ensure(GetSceneObject()); }

void Graphic::SetColor(Color color) { m_color = {NoNaN(color.r), NoNaN(color.g), NoNaN(color.b), NoNaN(color.a)}; }

void Graphic::SetAlpha(float alpha) { m_color.a = Mathf::Clamp01(alpha); }

void Graphic::CrossFadeColor(Color target, float durationSeconds)
{
    const double now = RealNow();
    // The old fade is evaluated before it is overwritten, so an interrupted fade goes on without a
    // jump.
    m_tintFade = {m_tintFade.At(now), target, now, std::isfinite(durationSeconds) ? durationSeconds : 0.0f};
}

void Graphic::CrossFadeAlpha(float alpha, float durationSeconds)
{
    const double now = RealNow();
    m_alphaFade = {m_alphaFade.At(now), Color::White().WithAlpha(Mathf::Clamp01(alpha)), now,
                   std::isfinite(durationSeconds) ? durationSeconds : 0.0f};
}

Color Graphic::GetTint() const
{
    const double now = RealNow();
    Color tint = m_tintFade.At(now);
    // A tint alpha of 0.5 and a fade alpha of 0.5 give 0.25.
    tint.a *= m_alphaFade.At(now).a;
    return tint;
}

Color Graphic::GetDrawColor() const { return Multiply(m_color, GetTint()); }

bool Graphic::ContainsLocalPoint(Vector2 localPoint) const { return GetRectTransform().GetRect().Contains(localPoint); }

}  // namespace Platform::UI
