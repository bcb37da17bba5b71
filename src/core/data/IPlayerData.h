#pragma once

namespace Game::Data
{

/// Marks a saved record class: PlayerDataManager keeps one instance of it, created without arguments.
/// The virtual destructor lets the manager own records of every class through this base.
class IPlayerData
{
public:
    virtual ~IPlayerData() = default;

protected:
    IPlayerData() = default;
    IPlayerData(const IPlayerData&) = default;
    IPlayerData& operator=(const IPlayerData&) = default;
};

}  // namespace Game::Data
