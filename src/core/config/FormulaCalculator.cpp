/*
 * Turns a damage formula held as text into a whole number: the fire rate is put in place of the
 * placeholder, the text is evaluated, and the result is checked and cut. Failures of evaluation or
 * range meet at one exit that logs and returns 0.
 */
#include "src/core/config/FormulaCalculator.h"

#include "src/core/config/IMainWeaponFireRate.h"

#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/os/Culture.h"
#include "platform/os/ExpressionEvaluator.h"

#include <cmath>
#include <limits>
#include <optional>

namespace Game::Utils
{
namespace
{

// A formula comes from remote text: the log shows its start, never an unbounded line.
constexpr std::size_t LoggedFormulaLength = 160;

std::string ShownInLog(const std::string& formula)
{
    if (formula.size() <= LoggedFormulaLength)
        return formula;
    // A formula of 200 characters shows its first 160, then "... (200 characters)".
    return formula.substr(0, LoggedFormulaLength) + "... (" + std::to_string(formula.size()) + " characters)";
}

std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value)
{
    // The search resumes after the inserted value, so inserted text is never scanned again.
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace

void FormulaCalculator::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(mainWeaponFireRate);
}

float FormulaCalculator::GetDamageValue(const std::string& expression)
{
    std::string formula = expression;
    // The rate is requested only if the formula uses it, since asking can also store it in the
    // default cannon.
    if (formula.find(DpsPlaceholder) != std::string::npos && mainWeaponFireRate != nullptr)
    {
        if (const std::optional<float> bulletsPerSecond = mainWeaponFireRate->TryGetMainWeaponBulletsPerSecond())
        {
            // Data text: always the invariant point, whatever the player's culture.
            formula = ReplaceAll(std::move(formula), DpsPlaceholder, Platform::Culture::Invariant().ShortestText(*bulletsPerSecond));
        }
    }

    const Platform::ExpressionResult result = Platform::ExpressionEvaluator::Evaluate(formula);
    std::string error;
    if (!result.IsOk)
        error = result.Error.empty() ? std::string("the formula could not be evaluated") : result.Error;
    else if (std::fabs(result.Value) > static_cast<double>(std::numeric_limits<float>::max()))
        error = "the value " + Platform::Culture::Invariant().ShortestText(result.Value) + " does not fit a float";  // damage is a float
    if (!error.empty())
    {
        Platform::Log::Error(error + " at Game.Utils.FormulaCalculator.GetDamageValue(\"" + ShownInLog(formula) + "\")");
        return 0.0f;
    }
    // With 7 bullets per second, "{dps} * 0.5" becomes "7 * 0.5", which is 3.5 and returns 3.
    return static_cast<float>(Platform::Mathf::TruncToInt64(static_cast<float>(result.Value)));
}

}  // namespace Game::Utils
