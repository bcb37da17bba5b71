/*
 * Builds tweens that read and write one value of an interface component through a getter and
 * setter pair handed to Tween::To. Slides along one axis share AnchorAxis, and rect slides take
 * their key from KeyOf, while the rest are keyed by the component itself.
 */
#include "platform/ui/UiTweens.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Platform::UI
{
namespace
{
TweenTarget RectTarget(RectTransform& rect) { return TweenTarget(rect, UiTweens::KeyOf(rect)); }

Tween AnchorAxis(RectTransform& rect, int axis, float end, float duration, bool snapping)
{
    // The lambdas run long after this call returns, so they hold a copied pointer; that works
    // because the tween dies with the component.
    RectTransform* r = &rect;
    // The other axis is read at every step, so a second tween may drive it at the same time.
    return Tween::To(
               RectTarget(rect), [r, axis] { return axis == 0 ? r->GetAnchoredPosition().x : r->GetAnchoredPosition().y; },
               [r, axis](float v) {
                   // From (30, 80), an x step of 45 writes back (45, 80).
                   Vector2 position = r->GetAnchoredPosition();
                   (axis == 0 ? position.x : position.y) = v;
                   r->SetAnchoredPosition(position);
               },
               end, duration)
        .SetSnapping(snapping);
}
}  // namespace

const void* UiTweens::KeyOf(const RectTransform& rect) { return &rect.GetTransform(); }

Tween UiTweens::AnchorPos(RectTransform& rect, Vector2 end, float duration, bool snapping)
{
    RectTransform* r = &rect;
    // Each step writes both axes, so a single-axis slide running on the same rect would compete
    // with this one.
    return Tween::To(
               RectTarget(rect), [r] { return r->GetAnchoredPosition(); },
               [r](Vector2 v) { r->SetAnchoredPosition(v); }, end, duration)
        .SetSnapping(snapping);
}

Tween UiTweens::AnchorPosX(RectTransform& rect, float end, float duration, bool snapping)
{
    return AnchorAxis(rect, 0, end, duration, snapping);
}

Tween UiTweens::AnchorPosY(RectTransform& rect, float end, float duration, bool snapping)
{
    return AnchorAxis(rect, 1, end, duration, snapping);
}

Tween UiTweens::Color(Graphic& graphic, Platform::Color end, float duration)
{
    Graphic* g = &graphic;
    // The whole colour is written, alpha included, so a Fade on the same graphic at the same time
    // would compete for alpha.
    return Tween::To(&graphic, [g] { return g->GetColor(); }, [g](Platform::Color c) { g->SetColor(c); }, end, duration);
}

Tween UiTweens::Fade(Graphic& graphic, float alpha, float duration)
{
    Graphic* g = &graphic;
    return Tween::To(&graphic, [g] { return g->GetAlpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration);
}

Tween UiTweens::Fade(AlphaGroup& group, float alpha, float duration)
{
    AlphaGroup* g = &group;
    // Only the group's own alpha is driven; no graphic's colour is written here.
    return Tween::To(&group, [g] { return g->GetAlpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, duration);
}

Tween UiTweens::FillAmount(Image& image, float end, float duration)
{
    Image* i = &image;
    return Tween::To(&image, [i] { return i->GetFillAmount(); }, [i](float v) { i->SetFillAmount(v); }, end, duration);
}

}  // namespace Platform::UI
