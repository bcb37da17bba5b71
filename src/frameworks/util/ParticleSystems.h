#pragma once

namespace Platform
{
class ParticleSystem;
}

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{

class ParticleSystems final
{
public:
    ParticleSystems() = delete;

    /// The system and every system below it, inactive ones included.
    static void ToggleEmissionRecursive(Platform::ParticleSystem& system, bool enabled);
};

}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
