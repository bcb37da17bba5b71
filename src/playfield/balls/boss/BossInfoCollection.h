#pragma once

#include "src/playfield/balls/boss/BossInfo.h"

#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace Game::Ball::Boss
{

/// The boss catalogue, a typed asset of the resource store. The spawner needs one entry per boss kind.
class BossInfoCollection
{
public:
    static constexpr std::string_view ResourcePath = "Bosses/BossInfoCollection";

    BossInfoCollection() = default;
    explicit BossInfoCollection(std::vector<BossInfo> bosses) : bosses(std::move(bosses)) {}

    std::span<const BossInfo> Bosses() const { return bosses; }

private:
    std::vector<BossInfo> bosses;
};

}  // namespace Game::Ball::Boss
