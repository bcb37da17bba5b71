#pragma once

#include "src/frameworks/util/IManualPhysicsWorld.h"

#include "platform/physics/DebrisWorld.h"

namespace OrbBurst
{

/// Lets the game's manual physics stepping drive the platform's debris world, which knows no game types.
class DebrisWorldAdapter final : public Game::Utils::IManualPhysicsWorld
{
public:
    explicit DebrisWorldAdapter(Platform::DebrisWorld& world) : m_world(world) {}
    void SetAutoStep(bool autoStep) override { m_world.SetAutoStep(autoStep); }
    void Step(float seconds) override { m_world.Step(seconds); }

private:
    Platform::DebrisWorld& m_world;
};

}  // namespace OrbBurst
