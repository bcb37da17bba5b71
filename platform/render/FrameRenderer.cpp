/*
 * Keeps the draw passes sorted as they are added, so rendering is one walk over the list between
 * the device's begin and end of frame.
 */
#include "platform/render/FrameRenderer.h"

#include "platform/core/Log.h"
#include "platform/render/RenderDevice.h"

#include <algorithm>
#include <exception>

namespace Platform
{

int FrameRenderer::AddPass(int order, Pass pass)
{
    const int id = m_nextId++;
    // The search lands after entries of equal order: adding 10 to orders 0, 10, 20 inserts at
    // index 2, behind the earlier 10.
    auto at = std::upper_bound(m_passes.begin(), m_passes.end(), order,
                               [](int value, const Entry& entry) { return value < entry.Order; });
    m_passes.insert(at, Entry{id, order, std::move(pass)});
    return id;
}

void FrameRenderer::RemovePass(int id)
{
    std::erase_if(m_passes, [id](const Entry& entry) { return entry.Id == id; });
}

void FrameRenderer::Render(RenderDevice& device)
{
    device.BeginFrame();
    device.Clear(m_clearColor);
    for (const Entry& entry : m_passes)
    {
        try
        {
            entry.Draw(device);
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("Exception in a draw pass: ") + e.what());
        }
        // A pass that throws midway can leave clips pushed, which would cut off the passes after
        // it.
        while (device.ClipDepth() > 0)
            device.PopClipRect();
    }
    device.EndFrame();
}

}  // namespace Platform
