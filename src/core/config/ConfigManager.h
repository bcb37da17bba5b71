#pragma once

#include "src/core/config/Configs.h"

#include "src/frameworks/injection/IInitializable.h"

#include "platform/core/Object.h"

#include <string_view>

namespace Game::Config
{

/// Owner of the local tuning asset. Readers keep a reference to `Configs()`: it is the same object for the
/// service's whole life, before and after `Init`.
class ConfigManager final : public Platform::Object, public Kestrane::InjectionFramework::IInitializable
{
public:
    static constexpr std::string_view AssetPath = "Configs";

    /// Loads the asset from the built-in resource store. A missing or unreadable asset is logged as an
    /// error and the built-in defaults stay.
    void Init() override;

    ::Game::Config::Configs& Configs() { return configs; }
    const ::Game::Config::Configs& Configs() const { return configs; }

private:
    ::Game::Config::Configs configs;
};

}  // namespace Game::Config
