#pragma once

#include "src/screens/components/RVButton.h"

#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/render/TextStyle.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextAnchor.h"

#include <string>
#include <type_traits>

namespace Platform::UI
{
class Image;
class RectTransform;
class Text;
}  // namespace Platform::UI

namespace UI::Components
{

class BadgeComponent;
class ProgressBarComponent;
class RoundedRectGraphic;

/// The shared look of the screens, for the templates that build them: one palette, one set of sizes and
/// builders for the common parts, so every screen reads as one game. Canvas units are pixels of the
/// 1080x1920 portrait reference; buttons are at least `ButtonHeight` tall, comfortably under a thumb.
class InterfaceLook final
{
public:
    InterfaceLook() = delete;

    // Palette.
    static constexpr Platform::Color Night{0.07f, 0.09f, 0.19f, 1.0f};      // full-screen backgrounds
    static constexpr Platform::Color Dusk{0.13f, 0.16f, 0.32f, 1.0f};       // cards on a dark background
    static constexpr Platform::Color Paper{0.97f, 0.97f, 1.0f, 1.0f};       // popup panels
    static constexpr Platform::Color Mist{0.86f, 0.88f, 0.95f, 1.0f};       // tracks, wells on paper
    static constexpr Platform::Color Ink{0.11f, 0.12f, 0.22f, 1.0f};        // text on paper
    static constexpr Platform::Color Snow{1.0f, 1.0f, 1.0f, 1.0f};          // text on colour
    static constexpr Platform::Color Accent{0.25f, 0.48f, 0.98f, 1.0f};     // the main action
    static constexpr Platform::Color Positive{0.17f, 0.74f, 0.38f, 1.0f};   // claim, collect
    static constexpr Platform::Color Video{0.98f, 0.55f, 0.13f, 1.0f};      // watch-a-video actions
    static constexpr Platform::Color Gold{1.0f, 0.80f, 0.22f, 1.0f};        // tickets, coins, rewards
    static constexpr Platform::Color Alert{0.93f, 0.24f, 0.30f, 1.0f};      // badges, warnings
    static constexpr Platform::Color Muted{0.47f, 0.50f, 0.62f, 1.0f};      // secondary text

    // Sizes, in canvas units.
    static constexpr float ButtonHeight = 170.0f;
    static constexpr float CornerRadius = 40.0f;
    static constexpr float PanelPadding = 48.0f;
    static constexpr int TitleSize = 76;
    static constexpr int BodySize = 52;
    static constexpr int ButtonTextSize = 60;
    static constexpr int SmallSize = 40;

    /// Where a rect sits in its parent.
    struct Placement
    {
        Platform::Vector2 AnchorMin{0.5f, 0.5f};
        Platform::Vector2 AnchorMax{0.5f, 0.5f};
        Platform::Vector2 Pivot{0.5f, 0.5f};
        Platform::Vector2 Position;
        Platform::Vector2 Size{100.0f, 100.0f};
    };

    static Platform::UI::RectTransform& Place(Platform::SceneObject& parent, const std::string& name, const Placement& placement);
    /// Stretched over the parent, `inset` in from every edge.
    static Platform::UI::RectTransform& Fill(Platform::SceneObject& parent, const std::string& name, float inset = 0.0f);

    static RoundedRectGraphic& Panel(Platform::UI::RectTransform& rect, Platform::Color colour, float radius = CornerRadius,
                                     float shade = 0.0f);
    /// DejaVu, shrinking to fit its rect when the translation is long; not a pointer target.
    static Platform::UI::Text& Label(Platform::UI::RectTransform& rect, const std::string& text, int size,
                                     Platform::Color colour,
                                     Platform::UI::TextAnchor alignment = Platform::UI::TextAnchor::MiddleCenter,
                                     Platform::FontFace face = Platform::FontFace::Regular);

    /// A raised rounded button with a bold centred label (child "Label").
    static Platform::UI::Button& TextButton(Platform::SceneObject& parent, const std::string& name, const Placement& placement,
                                            const std::string& label, Platform::Color colour);
    /// A round close button with a cross.
    static Platform::UI::Button& CloseButton(Platform::SceneObject& parent, const std::string& name, const Placement& placement);
    /// An invisible button over the whole parent: a tap beside a popup's panel dismisses it.
    static Platform::UI::Button& BackgroundButton(Platform::SceneObject& parent, const std::string& name);

    /// The parts of a watch-a-video button.
    struct VideoButtonParts
    {
        Platform::UI::Button* Button = nullptr;
        Platform::SceneObject* AdsIcon = nullptr;      // the video mark
        Platform::SceneObject* SkipitsIcon = nullptr;  // the ticket mark
    };
    static VideoButtonParts BuildVideoButton(Platform::SceneObject& parent, const std::string& name, const Placement& placement,
                                             const std::string& label);
    /// A watch-a-video button driven by a TButton (an RVButton) on the button's object, its references
    /// set. For template builders: the component must not wake before its references are set.
    template <class TButton>
    static TButton& VideoButton(Platform::SceneObject& parent, const std::string& name, const Placement& placement,
                                const std::string& label)
    {
        static_assert(std::is_base_of_v<RVButton, TButton>, "a video button is driven by an RVButton");
        const VideoButtonParts parts = BuildVideoButton(parent, name, placement, label);
        TButton& driver = parts.Button->GetSceneObject().template AddComponent<TButton>();
        driver.button = parts.Button;
        driver.adsIcon = parts.AdsIcon;
        driver.skipitsIcon = parts.SkipitsIcon;
        return driver;
    }
    /// A rounded track with a filled bar ("Fill") driven by `bar`.
    static void ProgressBar(Platform::UI::RectTransform& rect, ProgressBarComponent& bar, Platform::Color fill);
    /// A red dot with an exclamation mark that wiggles while shown.
    static BadgeComponent& Badge(Platform::SceneObject& parent, const std::string& name, const Placement& placement);
};

}  // namespace UI::Components
