#pragma once

#include "platform/render/TextStyle.h"

#include <string_view>

namespace Platform
{

/// Font metrics in logical pixels, so that line breaking can run on real fonts or on a fixed-width fake.
class ITextMeasurer
{
public:
    virtual ~ITextMeasurer() = default;
    virtual float MeasureWidth(std::string_view utf8, FontFace face, int size) = 0;
    virtual float LineHeight(FontFace face, int size) = 0;
    virtual float LineSkip(FontFace face, int size) = 0;
};

}  // namespace Platform
