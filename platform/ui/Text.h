#pragma once

#include "platform/render/TextLayoutResult.h"
#include "platform/render/TextStyle.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform::UI
{

/// A UTF-8 label laid out in its rect: wrapped at the rect's width or not, aligned, optionally shrunk to
/// fit (best fit reports the size it settled on), with the rich-text subset of RichTextParser unless
/// markup is switched off. A colour tag replaces the text's red, green and blue; its alpha multiplies the
/// text's. Sizes are in canvas units; metrics come from TextMeasure, so layout, best fit and link hits
/// work without a window. As a layout element it reports its unwrapped width and its height wrapped at
/// the current width.
class Text final : public Graphic, public ILayoutElement
{
public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);

    FontFace GetFontFace() const { return m_face; }
    void SetFontFace(FontFace face);
    int GetFontSize() const { return m_fontSize; }
    /// At least 1.
    void SetFontSize(int size);
    TextAnchor GetAlignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment);
    bool IsWrapping() const { return m_wrap; }
    void SetWrapping(bool wrap);
    float GetLineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing);

    bool IsBestFit() const { return m_bestFit; }
    void SetBestFit(bool bestFit);
    int GetBestFitMinSize() const { return m_bestFitMin; }
    int GetBestFitMaxSize() const { return m_bestFitMax; }
    /// Best fit tries sizes from `maxSize` down to `minSize`.
    void SetBestFitRange(int minSize, int maxSize);
    /// The size the text is drawn at: the font size, or what best fit settled on for the current rect.
    int GetResolvedFontSize() const;

    /// Off: tags are shown as typed. Player-typed names go through a text with markup off.
    bool IsRichText() const { return m_richText; }
    void SetRichText(bool richText);
    /// The sprite sheet `<sprite index=N>` pictures come from.
    const std::string& GetSpriteSheet() const { return m_spriteSheet; }
    void SetSpriteSheet(std::string sheet) { m_spriteSheet = std::move(sheet); }

    /// The text with its markup resolved.
    const RichText& GetParsed() const { return m_parsed; }
    /// Lines of the resolved text at the resolved size, for the current rect.
    const TextLayoutResult& GetLayout() const;
    /// Left edge of a laid-out line in the rect's space (y up).
    float GetLineLeft(std::size_t line) const;
    /// Top edge of a laid-out line in the rect's space.
    float GetLineTop(std::size_t line) const;
    /// Width of a byte range of the resolved text at the resolved size.
    float MeasureRange(std::uint32_t start, std::uint32_t end) const;

    /// The link under a screen pixel (seen through the root canvas's camera), or -1.
    int FindLinkAt(Vector2 screenPoint) const;
    int FindLinkAtLocal(Vector2 localPoint) const;
    /// The id of a link found above; empty for an index out of range.
    std::string_view GetLinkId(int linkIndex) const;

    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    TextStyle LayoutStyle() const;
    void Changed();
    void Reparse();

    std::string m_text;
    FontFace m_face = FontFace::Regular;
    int m_fontSize = 40;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    bool m_wrap = true;
    float m_lineSpacing = 1.0f;
    bool m_bestFit = false;
    int m_bestFitMin = 10;
    int m_bestFitMax = 40;
    bool m_richText = true;
    std::string m_spriteSheet;
    RichText m_parsed;
    std::uint64_t m_revision = 1;

    // Layouts are redone only when the text, its style, its rect size or the metrics changed.
    struct LayoutCache
    {
        TextLayoutResult Result;
        std::uint64_t Revision = 0;
        std::uint64_t Generation = 0;
        Vector2 Box{-1.0f, -1.0f};
    };
    mutable LayoutCache m_layout;
    mutable LayoutCache m_preferredWidth;
    mutable LayoutCache m_preferredHeight;
};

}  // namespace Platform::UI
