/*
 * Colours sprites by role, either when the painter calls Paint or, on enabling, from the palette
 * of a painter found through the parents.
 */
#include "src/core/camera/ThemedParts.h"

#include "src/core/camera/EnvironmentThemePainter.h"

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Game::Environment
{

void ThemedParts::Add(EnvironmentColorRole role, Platform::SpriteRenderer& renderer)
{
    parts.push_back({role, &renderer});
}

void ThemedParts::Paint(const EnvironmentPalette& palette)
{
    // Renderers are held weakly, so one that has been removed is skipped and the others still get
    // their colour.
    for (const Part& part : parts)
        if (Platform::SpriteRenderer* renderer = part.Renderer.Get())
            renderer->SetColor(palette.Of(part.Role));
}

void ThemedParts::OnEnable()
{
    // Without a painter above, the sprites keep the colours they already have.
    if (const EnvironmentThemePainter* painter = GetSceneObject().GetComponentInParent<EnvironmentThemePainter>())
        Paint(painter->Palette());
}

}  // namespace Game::Environment
