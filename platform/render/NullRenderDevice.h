#pragma once

#include "platform/render/RenderDevice.h"

#include <string>
#include <vector>

namespace Platform
{

/// A device for tests and headless runs that draws nothing and records what was submitted this frame.
/// Shapes are still tessellated, so its stats match a real device's. With a FontLibrary, text is laid
/// out for real (wrapping, best fit); without one each text is a single line at its asked size.
/// Recording text copies strings: this device is not for allocation-free steady frames.
class NullRenderDevice final : public RenderDevice
{
public:
    struct TextRecord
    {
        std::string Text;
        PixelRect Box;
        TextStyle Style;
        TextDrawInfo Info;
    };

    struct LineRecord
    {
        std::string Text;
        FontFace Face = FontFace::Regular;
        int OutputSize = 0;
        Vector2 Anchor;  ///< output pixels: the aligned edge (or centre) and the line's top
        TextAlign Align = TextAlign::Left;
        Color32 TextColor;
    };

    explicit NullRenderDevice(Vector2 logicalSize = {1080.0f, 1920.0f}, FontLibrary* fonts = nullptr);

    /// Every DrawText call of this frame, drawn or clipped away.
    const std::vector<TextRecord>& Texts() const { return m_texts; }
    /// Lines that reached the target this frame.
    const std::vector<LineRecord>& Lines() const { return m_lines; }
    int FramesEnded() const { return m_framesEnded; }
    int Clears() const { return m_clears; }
    Color32 LastClearColor() const { return m_lastClear; }
    /// The clip the backend was last given, in output pixels.
    IntRect BackendClip() const { return m_clip; }

protected:
    void OnBeginFrame() override;
    void OnEndFrame() override { ++m_framesEnded; }
    void SubmitClear(Color32 color, const IntRect& viewport) override;
    int SubmitGeometry(std::span<const BatchVertex> vertices, std::span<const int> indices) override { return 1; }
    void SubmitClip(const IntRect& clip) override { m_clip = clip; }
    void SubmitTextLine(std::string_view line, FontFace face, int outputSize, float anchorX, float top,
                        TextAlign align, Color32 color) override;
    void SubmitTexture(const RenderTexture& texture, const Vector2 (&corners)[4], const PixelRect& uv,
                       Color32 tint) override {}
    void OnText(std::string_view utf8, const PixelRect& box, const TextStyle& style, const TextDrawInfo& info) override;

private:
    std::vector<TextRecord> m_texts;
    std::vector<LineRecord> m_lines;
    int m_framesEnded = 0;
    int m_clears = 0;
    Color32 m_lastClear;
    IntRect m_clip;
};

}  // namespace Platform
