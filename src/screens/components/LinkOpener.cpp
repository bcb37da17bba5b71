/*
 * Turns a tap on a text into opening the link under it, and does nothing when the text or the
 * opener service is absent.
 */
#include "src/screens/components/LinkOpener.h"

#include "platform/core/Runtime.h"
#include "platform/os/UrlOpener.h"
#include "platform/ui/Text.h"

namespace UI::Components
{

void LinkOpener::OnPointerClick(const Platform::UI::PointerEventData& eventData)
{
    const Platform::UI::Text* label = text.Get();
    if (label == nullptr)
        return;
    const int link = label->FindLinkAt(eventData.Position);
    // A negative index means the tap hit no link.
    if (link < 0)
        return;
    if (Platform::UrlOpener* opener = Platform::Runtime::Current().TryGetService<Platform::UrlOpener>())
        opener->Open(label->GetLinkId(link));
}

}  // namespace UI::Components
