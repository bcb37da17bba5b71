/*
 * Turns the primary pointer into a target x for the main cannon, and tells whether it is held or
 * lies over the interface. No state is kept: the queries ask the current input or interface system
 * afresh and answer false or 0 when the one they start from is missing.
 */
#include "src/playfield/cannon/CannonPointer.h"

#include "src/core/config/Constants.h"

#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace Game::Cannon
{
namespace
{
constexpr float MaxFieldX = 4.0f;  // the cannon stops half a unit short of each wall
}  // namespace

bool CannonPointer::IsPrimaryHeld()
{
    const Platform::Input* input = Platform::Input::TryCurrent();
    return input != nullptr && input->GetPrimary();
}

float CannonPointer::ScreenX()
{
    const Platform::Input* input = Platform::Input::TryCurrent();
    return input != nullptr ? input->PointerPosition().x : 0.0f;
}

bool CannonPointer::IsOverInterface()
{
    Platform::UI::UiSystem* ui = Platform::UI::UiSystem::TryCurrent();
    if (ui == nullptr)
        return false;
    if (ui->IsPointerOverTarget())
        return true;
    const Platform::Input* input = Platform::Input::TryCurrent();
    return input != nullptr && input->TouchCount() > 0 && ui->IsPointerOverTarget(input->GetTouch(0).FingerId);
}

float CannonPointer::ToFieldX(float screenX, float screenWidth)
{
    namespace Constants = Config::Constants;
    const float fraction = screenWidth > 0.0f ? screenX / screenWidth : 0.5f;
    const float x = fraction * Constants::GameWidth - Constants::GameHalfWidth;
    // On a screen 1000 wide, x 250 gives 0.25 * 9 - 4.5 = -2.25. NaN would pass through the clamp,
    // so it becomes the centre.
    return std::isnan(x) ? 0.0f : std::clamp(x, -MaxFieldX, MaxFieldX);
}

}  // namespace Game::Cannon
