/*
 * Keeps the logical screen size and calls the resize listeners when it really changes.
 */
#include "platform/core/Device.h"

#include <algorithm>

namespace Platform
{

void Device::SetScreen(int width, int height)
{
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    // Any custom safe area is replaced, so set it after the size.
    m_safeArea = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    const auto listeners = m_listeners;  // a listener may remove itself
    for (const auto& [id, listener] : listeners)
        listener(width, height);
}

int Device::AddResizeListener(ResizeListener listener)
{
    // Ids are not reused, so an old id cannot remove a newer listener.
    const int id = m_nextListenerId++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void Device::RemoveResizeListener(int id)
{
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace Platform
