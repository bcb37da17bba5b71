/*
 * Looks up a boss kind in the catalogue asset by walking its entries in order; Init has to run
 * first, because the lookup reads the pointer it sets.
 */
#include "src/playfield/balls/boss/BossManager.h"

#include "src/playfield/balls/boss/BossInfoCollection.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"

#include <string>

namespace Game::Ball::Boss
{

void BossManager::Init()
{
    const std::string path(BossInfoCollection::ResourcePath);
    // BossTemplates::Register stores the asset under this same path, so it must have run before
    // this load.
    _bossCollection = Platform::Runtime::Current().GetResources().LoadAsset<BossInfoCollection>(path);
    if (_bossCollection == nullptr)
        Platform::Log::Error("[BossManager] the resource store has no boss collection at \"" + path + "\"");
}

const Platform::Template* BossManager::GetBossBall(Ball::BallType ballType) const
{
    if (_bossCollection == nullptr)
        return nullptr;
    for (const BossInfo& info : _bossCollection->Bosses())
        if (info.BossType() == ballType)
            return info.BossTemplate();
    return nullptr;
}

}  // namespace Game::Ball::Boss
