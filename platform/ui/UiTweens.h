#pragma once

#include "platform/tween/Tween.h"

namespace Platform::UI
{

class AlphaGroup;
class Graphic;
class Image;
class RectTransform;

/// Tweens of interface values. Slides of a rect are keyed by the object's Transform, like its scale and
/// rotation tweens, so killing "the tweens of" a rect's transform ends all of them at once; colour, fade
/// and fill tweens are keyed by their component. Every tween dies with the component it drives.
class UiTweens final
{
public:
    /// Anchored position; with `snapping` every step lands on whole canvas units.
    static Tween AnchorPos(RectTransform& rect, Vector2 end, float duration, bool snapping = false);
    static Tween AnchorPosX(RectTransform& rect, float end, float duration, bool snapping = false);
    static Tween AnchorPosY(RectTransform& rect, float end, float duration, bool snapping = false);

    /// Colour of an image, a text or any graphic.
    static Tween Color(Graphic& graphic, Platform::Color end, float duration);
    /// Alpha of a graphic's colour; red, green and blue stay free for other tweens.
    static Tween Fade(Graphic& graphic, float alpha, float duration);
    static Tween Fade(AlphaGroup& group, float alpha, float duration);
    static Tween FillAmount(Image& image, float end, float duration);

    /// The key rect slides are made with.
    static const void* KeyOf(const RectTransform& rect);
};

}  // namespace Platform::UI
