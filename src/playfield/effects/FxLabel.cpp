#include "src/playfield/effects/FxLabel.h"

#include "src/core/config/Constants.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/WorldText.h"

#include <algorithm>

namespace Game::Fx
{
namespace
{
// Texts are measured at this size and scaled, as the renderer measures them, so one layout is cached per text.
constexpr int MeasureSize = 100;
}  // namespace

void FxLabel::SetText(Platform::WorldText* text, const std::vector<Platform::WorldText*>& outline, std::string_view value)
{
    if (text != nullptr)
        text->SetText(value);
    for (Platform::WorldText* copy : outline)
        copy->SetText(value);
}

void FxLabel::KeepInsideField(Platform::WorldText& text, float shownScale)
{
    Platform::Transform& label = text.GetTransform();
    const Platform::Transform* effect = label.GetParent();
    Platform::Runtime* runtime = Platform::Runtime::TryCurrent();
    Platform::FontLibrary* fonts = runtime != nullptr ? runtime->TryGetService<Platform::FontLibrary>() : nullptr;
    if (effect == nullptr || fonts == nullptr || !(shownScale > 0.0f))
        return;
    // One line, measured without a layout: a new amount on every pickup would fill the layout cache.
    const float width = fonts->MeasureWidth(text.GetText(), text.GetFace(), MeasureSize) * text.GetFontSize() /
                        static_cast<float>(MeasureSize) * shownScale;
    const float limit = Config::Constants::GameHalfWidth - FieldMargin;
    const float half = width * 0.5f;
    const float x = effect->GetPosition().x;
    const float shift = half < limit ? std::clamp(0.0f, -limit + half - x, limit - half - x) : 0.0f;
    const Platform::Vector3 local = label.GetLocalPosition();
    label.SetLocalPosition({shift / shownScale, local.y, local.z});
}

}  // namespace Game::Fx
