#pragma once

namespace Platform
{
class Resources;
}

namespace Game::Cannon
{

/// The template of the ability charge bar screen, "UI/Panels/CannonChargeView".
class CannonChargeTemplates final
{
public:
    CannonChargeTemplates() = delete;

    static constexpr const char* ChargeViewPath = "UI/Panels/CannonChargeView";

    static void Register(Platform::Resources& resources);
};

}  // namespace Game::Cannon
