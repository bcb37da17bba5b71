/*
 * Changes an image's transparency by reading its colour, swapping the alpha and setting the whole
 * colour back.
 */
#include "src/frameworks/util/Images.h"

#include "platform/ui/Image.h"

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{

void Images::SetAlpha(Platform::UI::Image& image, float alpha) { image.SetColor(image.GetColor().WithAlpha(alpha)); }

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
