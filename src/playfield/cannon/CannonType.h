#pragma once

namespace Game::Cannon
{

/// Saved nowhere.
enum class CannonType : int
{
    Main = 0,
    Satellite = 1,
    Turret = 2,  // the turret ability's own gun: a model without a cannon controller
};

}  // namespace Game::Cannon
