#pragma once

#include "platform/core/Component.h"

#include <string>

namespace Game
{

/// The boot scene's one job: load the game scene in its place.
class SceneLoader final : public Platform::Component
{
public:
    std::string SceneToLoad;

    void Start() override;

private:
    Platform::Routine Load(std::string bootScene, std::string sceneToLoad);
};

}  // namespace Game
