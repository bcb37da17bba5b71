// The damage formulas of the remote records: any text evaluates to a number or a refusal, never a crash
// or a hang, with or without the "{dps}" placeholder the calculator fills in.

#include "fuzz/FuzzQuiet.h"

#include "src/core/config/FormulaCalculator.h"
#include "src/core/config/IMainWeaponFireRate.h"
#include "src/frameworks/injection/ContainerRegistry.h"
#include "src/frameworks/injection/DiContainer.h"

#include "platform/core/Object.h"
#include "platform/os/ExpressionEvaluator.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace
{

class SteadyFireRate final : public Platform::Object, public Game::Utils::IMainWeaponFireRate
{
public:
    std::optional<float> TryGetMainWeaponBulletsPerSecond() override { return 12.5f; }
};

struct World
{
    World()
    {
        container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(fireRate));
        container.Inject(&calculator);
    }
    Kestrane::InjectionFramework::DiContainer container;
    SteadyFireRate fireRate;
    Game::Utils::FormulaCalculator calculator;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    OrbBurst::Fuzz::QuietLogs();
    static World world;
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)Platform::ExpressionEvaluator::Evaluate(text);
    (void)world.calculator.GetDamageValue(text);
    return 0;
}
