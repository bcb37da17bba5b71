/*
 * Reads the quest's progress from the statistics service.
 */
#include "src/meta/themes/AStatThemeUnlockCondition.h"

#include "src/core/services/StatManager.h"

#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Math.h"

namespace Game
{

void AStatThemeUnlockCondition::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(statManager);
    // The base declares the translator; without this call the texts would show bare keys.
    AThemeUnlockCondition::DeclareInjections(fields);
}

int AStatThemeUnlockCondition::GetCurrentValue() const { return Platform::Mathf::SaturateToInt32(statManager->GetStat(stat)); }

}  // namespace Game
