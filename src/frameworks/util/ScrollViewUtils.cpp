/*
 * Works out where a scroll area's content must sit to show a given item, and can move it there at
 * once. The calculation reads current positions and sizes without laying out the content first, so
 * a direct caller needs an up-to-date layout; the scrolling method rebuilds it beforehand.
 */
#include "src/frameworks/util/ScrollViewUtils.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollArea.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Game::Utils
{
namespace
{
Platform::UI::RectTransform& RequireContent(const Platform::UI::ScrollArea& scrollArea)
{
    Platform::UI::RectTransform* content = scrollArea.GetContent();
    if (content == nullptr)
        throw std::logic_error("The scroll area '" + scrollArea.GetSceneObject().GetName() + "' has no content");
    return *content;
}

// Lower bound first: content shorter than the viewport has a negative upper bound, which then wins.
float ClampToScrollRange(float value, float contentSize, float viewportSize)
{
    // With content 800 and viewport 300, a value of 600 becomes 500 and -20 becomes 0. With
    // content 200 the result is -100 for any value from 0 up, and for negative ones too.
    return std::min(std::max(value, 0.0f), contentSize - viewportSize);
}
}  // namespace

Platform::Vector2 ScrollViewUtils::GetAnchorPositionForScrollToItem(Platform::UI::ScrollArea& scrollArea, int itemIndex,
                                                                    float relativeNormPos)
{
    Platform::UI::RectTransform& content = RequireContent(scrollArea);
    const Platform::SceneObject& contentObject = content.GetSceneObject();
    // The negative test comes first because the cast would turn -1 into a huge index.
    if (itemIndex < 0 || static_cast<std::size_t>(itemIndex) >= contentObject.GetChildCount())
        throw std::out_of_range("The scroll content has no item " + std::to_string(itemIndex));
    const Platform::SceneObject& item = contentObject.GetChild(static_cast<std::size_t>(itemIndex));
    if (const Platform::UI::RectTransform* itemRect = Platform::UI::RectTransform::Of(item))
        itemRect->Sync();
    const Platform::UI::UiRect contentRect = content.GetRect();

    const Platform::Transform& scrollTransform = scrollArea.GetTransform();
    // Both points are taken into the scroll area's own space, so its position and scale in the
    // world do not affect their difference.
    const Platform::Vector3 c = scrollTransform.InverseTransformPoint(content.GetTransform().GetPosition());
    const Platform::Vector3 p = scrollTransform.InverseTransformPoint(item.GetTransform().GetPosition());
    const Platform::UI::UiRect viewport = scrollArea.GetViewport()->GetRect();
    const float r = Platform::Mathf::Clamp01(relativeNormPos);
    const float x = c.x - p.x - r * viewport.Width;
    // With content at 100, item at -300, viewport height 400 and r = 0.5, y is 100 + 300 - 200 =
    // 200.
    const float y = c.y - p.y - r * viewport.Height;
    return {ClampToScrollRange(x, contentRect.Width, viewport.Width),
            ClampToScrollRange(y, contentRect.Height, viewport.Height)};
}

void ScrollViewUtils::ScrollToItemImmidietely(Platform::UI::ScrollArea& scrollArea, int itemIndex, float relativeNormPos)
{
    Platform::UI::RectTransform& content = RequireContent(scrollArea);
    // Must precede the calculation, which would otherwise use positions and sizes from before the
    // latest change to the items.
    Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    content.SetAnchoredPosition(GetAnchorPositionForScrollToItem(scrollArea, itemIndex, relativeNormPos));
}

}  // namespace Game::Utils
