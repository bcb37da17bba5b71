#pragma once

#include "platform/core/Component.h"

namespace Platform::UI
{
class RectTransform;
}

namespace UI::Components
{

/// Lays a subtree out again at once after its texts changed, deepest rects first, so a row sized by a
/// fitter around a group of texts is right in the same frame rather than at the next layout pass.
class ContentSizeFitterRefresher final : public Platform::Component
{
public:
    /// This object's own rect.
    void RefreshContentFitters();
    /// Missing and inactive rects are skipped.
    static void RefreshContentFitters(Platform::UI::RectTransform* rect);

    void Awake() override;
};

}  // namespace UI::Components
