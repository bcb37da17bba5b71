/*
 * Turns the device's hooks into records: text calls and lines last one frame, while the clear
 * count and last clear colour carry on across frames.
 */
#include "platform/render/NullRenderDevice.h"

namespace Platform
{

NullRenderDevice::NullRenderDevice(Vector2 logicalSize, FontLibrary* fonts) : RenderDevice(logicalSize, fonts)
{
}

void NullRenderDevice::OnBeginFrame()
{
    m_texts.clear();
    m_lines.clear();
}

void NullRenderDevice::SubmitClear(Color32 color, const IntRect& viewport)
{
    ++m_clears;
    m_lastClear = color;
}

// The line is copied into a string because the view need not outlive this call.
void NullRenderDevice::SubmitTextLine(std::string_view line, FontFace face, int outputSize, float anchorX, float top,
                                      TextAlign align, Color32 color)
{
    m_lines.push_back({std::string(line), face, outputSize, {anchorX, top}, align, color});
}

void NullRenderDevice::OnText(std::string_view utf8, const PixelRect& box, const TextStyle& style,
                              const TextDrawInfo& info)
{
    m_texts.push_back({std::string(utf8), box, style, info});
}

}  // namespace Platform
