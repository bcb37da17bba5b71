#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace Platform::UI
{

enum class ImageType
{
    Simple,
    Filled,  ///< only the `FillAmount` share of the picture shows
};

enum class FillMethod
{
    Horizontal,  ///< origin 0: grows from the left; 1: from the right
    Radial360,   ///< origin 0 bottom, 1 right, 2 top, 3 left; sweeps clockwise unless told otherwise
};

/// A picture tinted by the colour. Pictures are named shapes of the content (a sprite id); the empty
/// name is a plain rectangle of the colour.
class Image final : public Graphic
{
public:
    const std::string& GetPicture() const { return m_picture; }
    void SetPicture(std::string picture) { m_picture = std::move(picture); }

    ImageType GetType() const { return m_type; }
    void SetType(ImageType type) { m_type = type; }
    FillMethod GetFillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod method) { m_fillMethod = method; }
    float GetFillAmount() const { return m_fillAmount; }
    /// Clamped to 0..1; NaN reads as 0, since remote zeros reach the divisions that feed fills.
    void SetFillAmount(float amount) { m_fillAmount = Mathf::Clamp01(amount); }
    int GetFillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { m_fillOrigin = origin; }
    bool IsFillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool clockwise) { m_fillClockwise = clockwise; }

private:
    std::string m_picture;
    ImageType m_type = ImageType::Simple;
    FillMethod m_fillMethod = FillMethod::Horizontal;
    float m_fillAmount = 1.0f;
    int m_fillOrigin = 0;
    bool m_fillClockwise = true;
};

}  // namespace Platform::UI
