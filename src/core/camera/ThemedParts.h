#pragma once

#include "src/core/camera/EnvironmentPalette.h"

#include "platform/core/Component.h"
#include "platform/core/WeakRef.h"

#include <vector>

namespace Platform
{
class SpriteRenderer;
}

namespace Game::Environment
{

/// The sprites of one piece of scenery with the colour role each takes. The environment's painter paints
/// them on every theme; a piece made later (a cloud of a rebuilt sky) paints itself from the painter's
/// palette when it is enabled, so it never shows unthemed.
class ThemedParts final : public Platform::Component
{
public:
    void Add(EnvironmentColorRole role, Platform::SpriteRenderer& renderer);
    void Paint(const EnvironmentPalette& palette);
    void OnEnable() override;

    std::size_t Count() const { return parts.size(); }

private:
    struct Part
    {
        EnvironmentColorRole Role = EnvironmentColorRole::SkyTop;
        Platform::WeakRef<Platform::SpriteRenderer> Renderer;
    };
    std::vector<Part> parts;
};

}  // namespace Game::Environment
