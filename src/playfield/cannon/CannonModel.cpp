/*
 * Keeps a cannon's health within its limits and tells listeners when it changes. SetHealth is the
 * checked path: it clamps, stores, writes a debug line and then raises the event, so a listener
 * already reads the new value. RestoreHealth either takes that path or writes the field directly.
 */
#include "src/playfield/cannon/CannonModel.h"

#include "platform/core/Runtime.h"
#include "platform/publisher/PublisherService.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Game::Cannon
{
namespace
{

// Shortest round-trip text, independent of the locale.
void AppendFloat(std::string& text, float value)
{
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    text.append(digits, result.ptr);
}

void WriteHealthLine(float oldHealth, float newHealth)
{
    Platform::Runtime* runtime = Platform::Runtime::TryCurrent();
    auto* publisher = runtime != nullptr ? runtime->TryGetService<Platform::PublisherService>() : nullptr;
    if (publisher == nullptr)
        return;
    std::string line = "HP: ";
    AppendFloat(line, oldHealth);
    line += " -> ";
    AppendFloat(line, newHealth);
    line += " (-";
    AppendFloat(line, oldHealth - newHealth);
    line += ')';
    publisher->DebugLog("Health", line);
}

}  // namespace

CannonModel::CannonModel(CannonType type, std::int32_t id, float healthValue)
    : Type(type), Id(id), fullHealth(healthValue), health(healthValue)
{
}

void CannonModel::SetHealth(float value)
{
    const float old = health;
    // NaN fails this comparison too, so it is dropped here instead of getting past both clamps
    // below.
    if (!(std::fabs(old - value) > std::numeric_limits<float>::denorm_min()))
        return;
    if (value < 0.0f)
        health = 0.0f;
    else if (value > fullHealth)
        health = fullHealth;
    else
        health = value;
    WriteHealthLine(old, health);
    OnHealthChanged.Invoke(old, health, fullHealth);
}

void CannonModel::RestoreHealth(float healthRatio, bool useEvent)
{
    // With full health 100, health 80 and ratio 0.5 this is 130: the event path stores 100, the
    // silent one 130.
    const float restored = health + fullHealth * healthRatio;
    if (useEvent)
        SetHealth(restored);
    else
        health = restored;
}

}  // namespace Game::Cannon
