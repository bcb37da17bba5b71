#include "src/screens/cannon/CannonChargeTemplates.h"

#include "src/screens/cannon/CannonChargeView.h"
#include "src/screens/components/InterfaceLook.h"
#include "src/screens/components/RoundedRectGraphic.h"

#include "src/frameworks/ui_frame/ScreenTemplates.h"

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteShape.h"
#include "platform/render/SpriteShapeLibrary.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Game::Cannon
{
namespace
{
using Look = UI::Components::InterfaceLook;

constexpr Platform::Vector2 BarSize{560.0f, 58.0f};  // canvas units of the 1080-wide reference
constexpr float Border = 7.0f;
constexpr Platform::Color Track{0.07f, 0.09f, 0.19f, 0.78f};
constexpr Platform::Color Glow{1.0f, 0.78f, 0.2f, 1.0f};  // opaque: the fade dips it and HideCharged puts it back at 1

constexpr const char* GlowPicture = "CannonChargeGlow";

/// A soft halo round the bar's capsule, white so the image's colour tints it.
Platform::SpriteShape GlowShape()
{
    using Kind = Platform::SpritePrimitiveKind;
    Platform::SpriteShape shape;
    shape.Name = GlowPicture;
    shape.Width = BarSize.x + 36.0f;
    shape.Height = BarSize.y + 36.0f;
    for (int ring = 0; ring < 4; ++ring)
    {
        const float grow = 36.0f - 9.0f * static_cast<float>(ring);
        shape.Primitives.push_back({.Kind = Kind::Capsule, .Size = {BarSize.x + grow, BarSize.y + grow},
                                    .Fill = Platform::Color::White().WithAlpha(0.22f)});
    }
    return shape;
}

void BuildChargeView(Platform::SceneObject& root, CannonChargeView& view)
{
    view.canvasGroup = &root.AddComponent<Platform::UI::AlphaGroup>();
    // The bar lies at the screen's centre, which the view keeps at a fixed height in the world. Touches
    // pass through it to the play field.
    view.canvasGroup->SetBlocksPointer(false);

    Platform::UI::RectTransform& glow =
        Look::Place(root, "Charged", {.Size = {BarSize.x + 36.0f, BarSize.y + 36.0f}});
    view.chargedImage = &glow.GetSceneObject().AddComponent<Platform::UI::Image>();
    view.chargedImage->SetPicture(GlowPicture);
    view.chargedImage->SetColor(Glow);
    view.chargedImage->SetPointerTarget(false);
    glow.GetSceneObject().SetActive(false);

    Platform::UI::RectTransform& bar = Look::Place(root, "Bar", {.Size = BarSize});
    Look::Panel(bar, Track, BarSize.y * 0.5f).SetPointerTarget(false);
    Platform::UI::RectTransform& fill = Look::Fill(bar.GetSceneObject(), "Fill", Border);
    Platform::UI::Image& fillImage = fill.GetSceneObject().AddComponent<Platform::UI::Image>();
    fillImage.SetType(Platform::UI::ImageType::Filled);
    fillImage.SetFillMethod(Platform::UI::FillMethod::Horizontal);
    fillImage.SetFillOrigin(0);
    fillImage.SetFillAmount(0.0f);
    fillImage.SetColor(CannonChargeView::EmptyColor);
    fillImage.SetPointerTarget(false);
    view.healthBarFillImage = &fillImage;
    // Beside the bar, where neither the yellow nor the red of the fill can swallow it.
    Platform::UI::RectTransform& percent = Look::Place(bar.GetSceneObject(), "Percent", {.AnchorMin = {1.0f, 0.5f}, .AnchorMax = {1.0f, 0.5f},
                                                                                       .Pivot = {0.0f, 0.5f}, .Position = {18.0f, 0.0f},
                                                                                       .Size = {130.0f, BarSize.y}});
    view.chargePercentText = &Look::Label(percent, "0 ", 46, Look::Snow, Platform::UI::TextAnchor::MiddleLeft, Platform::FontFace::Bold);
}
}  // namespace

void CannonChargeTemplates::Register(Platform::Resources& resources)
{
    Platform::SpriteShapeLibrary::Shared().Register(GlowShape());
    Kestrane::UIFramework::ScreenTemplates::Register<CannonChargeView>(resources, ChargeViewPath, BuildChargeView);
}

}  // namespace Game::Cannon
