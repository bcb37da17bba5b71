#pragma once

#include "src/frameworks/injection/InterfaceRegistry.h"

#include <memory>

namespace Platform
{
class RenderTexture;
}

namespace UI::Panels
{

/// The 3D chest scene drawn into the free-chest button. The render scenes belong to the meta features;
/// without one bound the button shows its drawn chest only.
class IChestButtonScene
{
public:
    virtual ~IChestButtonScene() = default;
    virtual void SetRendering(bool isRendering) = 0;
    /// What the scene's camera draws into; may be null before the scene has loaded.
    virtual std::shared_ptr<const Platform::RenderTexture> GetRenderTexture() const = 0;
    virtual bool IsLoaded() const = 0;
    /// The glow behind the chest.
    virtual void SetBackEffectActive(bool isActive) = 0;
};
ORB_INTERFACE(IChestButtonScene);

}  // namespace UI::Panels
