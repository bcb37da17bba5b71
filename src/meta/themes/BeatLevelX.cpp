#include "src/meta/themes/BeatLevelX.h"

#include "src/core/data/LevelData.h"
#include "src/core/data/PlayerDataManager.h"

#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Math.h"

#include <cstdint>

namespace Game
{

void BeatLevelX::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(playerDataManager);
    AThemeUnlockCondition::DeclareInjections(fields);
}

// Levels completed: the saved level is the one to play next. In 64 bits, so a damaged save cannot overflow.
int BeatLevelX::GetCurrentValue() const
{
    return Platform::Mathf::SaturateToInt32(static_cast<std::int64_t>(playerDataManager->Get<Data::LevelData>().Level) - 1);
}

std::string BeatLevelX::GetInfoText(int targetValue) const { return TranslateWithTarget("THEME_BEAT_LEVEL", targetValue); }

}  // namespace Game
