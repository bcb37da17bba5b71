#pragma once

namespace Platform::UI
{
class Image;
}

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{

class Images final
{
public:
    Images() = delete;

    /// Keeps red, green and blue.
    static void SetAlpha(Platform::UI::Image& image, float alpha);
};

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
