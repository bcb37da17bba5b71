/*
 * Evaluates damage formulas in which {dps} stands for the main weapon's bullets per second. The
 * fixture injects a fake weapon into the calculator, and each test sets the rate, passes a formula
 * to GetDamageValue() and checks the number and the log. Results are cut to whole numbers; a
 * formula that can't be evaluated gives zero and one error line.
 */
#include "src/core/config/FormulaCalculator.h"

#include "src/core/config/IMainWeaponFireRate.h"

#include "src/frameworks/injection/ContainerRegistry.h"
#include "src/frameworks/injection/DiContainer.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace Game::Utils
{
namespace
{

class FakeMainWeapon final : public Platform::Object, public IMainWeaponFireRate
{
public:
    std::optional<float> TryGetMainWeaponBulletsPerSecond() override
    {
        ++Asked;
        return BulletsPerSecond;
    }
    std::optional<float> BulletsPerSecond;  // empty: no main cannon
    // Counts the questions, so a test can tell whether and how often the calculator asked.
    int Asked = 0;
};

struct FormulaCalculatorFixture : ::testing::Test
{
    Kestrane::InjectionFramework::DiContainer container;
    FakeMainWeapon weapon;
    FormulaCalculator calculator;
    Platform::LogCapture log;

    void SetUp() override
    {
        // The weapon must be registered before Inject(), which gives the calculator what the
        // container holds.
        container.RegisterInstance(Kestrane::InjectionFramework::ContainerRegistry(weapon));
        container.Inject(&calculator);
    }
};

TEST_F(FormulaCalculatorFixture, FormulasGiveWholeNumbersCutTowardZero)
{
    struct Case
    {
        const char* Expression;
        std::optional<float> BulletsPerSecond;
        float Expected;
    };
    // With a rate of 7, half is 3.5 and gives 3. The negative case gives -2, where rounding down
    // would give -3. Division keeps its fraction until the end: 10 / 4 is 2.5, then 2.
    const Case cases[] = {
        {"{dps} * 0.5", 7.0f, 3.0f},
        {"{dps} * 0.5", 2.5f, 1.0f},
        {"{dps}", 3.9f, 3.0f},
        {"-{dps}", 2.5f, -2.0f},
        {"({dps} + {dps}) / 4", 5.0f, 2.0f},
        {"{dps} + 1", 0.00001f, 1.0f},  // a tiny rate is still plain decimal text
        {"10 / 4", std::nullopt, 2.0f},
        {"2 * (3 + 4.5)", std::nullopt, 15.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Expression);
        weapon.BulletsPerSecond = c.BulletsPerSecond;
        EXPECT_EQ(calculator.GetDamageValue(c.Expression), c.Expected);
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(FormulaCalculatorFixture, TheMainWeaponIsAskedOnlyForAFormulaThatNeedsIt)
{
    weapon.BulletsPerSecond = 4.0f;
    calculator.GetDamageValue("3 * 2");
    EXPECT_EQ(weapon.Asked, 0);
    calculator.GetDamageValue("{dps} * {dps}");
    // Two placeholders but one question: a single answer serves the whole formula.
    EXPECT_EQ(weapon.Asked, 1);
}

TEST_F(FormulaCalculatorFixture, FormulasThatCannotBeEvaluatedLogAndGiveZero)
{
    struct Case
    {
        const char* Expression;
        std::optional<float> BulletsPerSecond;
    };
    // Exponent notation and function calls are refused even where the value would be fine, such as
    // 1e5. The long product comes to 1e42, past a float's limit of about 3.4e38.
    const Case cases[] = {
        {"{dps} * 0.5", std::nullopt},  // no main cannon: the placeholder stays
        {"2 +", 1.0f},
        {"1 / 0", 1.0f},
        {"", 1.0f},
        {"abs(-3)", 1.0f},
        {"1e300 * 1e300", 1.0f},
        {"1e5", 1.0f},
        {"{dps} * 1e1", 2.0f},
        {"{dps} * (2", 2.0f},
        {"{dps} * 2)", 2.0f},
        {"floor({dps})", 2.0f},
        {"{DPS} * 2", 2.0f},  // the placeholder is matched exactly
        {"{dps}", std::numeric_limits<float>::quiet_NaN()},
        {"{dps} * 0.5", std::numeric_limits<float>::infinity()},
        {"1000000 * 1000000 * 1000000 * 1000000 * 1000000 * 1000000 * 1000000", 1.0f},  // beyond a float
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Expression);
        // Cleared for each case so that the count of one line below belongs to this formula alone.
        log.Clear();
        weapon.BulletsPerSecond = c.BulletsPerSecond;
        EXPECT_EQ(calculator.GetDamageValue(c.Expression), 0.0f);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].Level, Platform::LogLevel::Error);
        EXPECT_NE(log.Lines()[0].Text.find("at Game.Utils.FormulaCalculator.GetDamageValue"), std::string::npos);
    }
}

TEST_F(FormulaCalculatorFixture, AFormulaTooLongToEvaluateGivesZero)
{
    weapon.BulletsPerSecond = 123456.789f;
    // The loop ends at 905 characters with 151 placeholders, each giving way to a rate longer than
    // the five characters it replaces.
    std::string formula = "{dps}";
    // Short as written, past the evaluator's limit once every placeholder holds the rate.
    while (formula.size() < 900)
        formula += "+{dps}";
    EXPECT_EQ(calculator.GetDamageValue(formula), 0.0f);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].Text.find("longer than"), std::string::npos);

    log.Clear();
    // Too long without any placeholder. The log line has to shorten the formula and state its full
    // length instead.
    EXPECT_EQ(calculator.GetDamageValue(std::string(200000, '1')), 0.0f);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].Level, Platform::LogLevel::Error);
    EXPECT_LT(log.Lines()[0].Text.size(), 400u);  // remote text must not flood the log
    EXPECT_NE(log.Lines()[0].Text.find("(200000 characters)"), std::string::npos);
}

}  // namespace
}  // namespace Game::Utils
