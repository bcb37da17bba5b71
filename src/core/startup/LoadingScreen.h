#pragma once

#include "platform/core/Component.h"

namespace Game
{

/// What the player sees while the game starts: the name and a turning ring, drawn over everything until
/// the game loader removes the loading canvas.
class LoadingScreen final : public Platform::Component
{
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_pass = 0;
};

}  // namespace Game
