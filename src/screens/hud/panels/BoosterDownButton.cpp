#include "src/screens/hud/panels/BoosterDownButton.h"

#include "src/core/services/IGameStartGate.h"

#include "platform/core/Runtime.h"
#include "platform/core/WeakRef.h"

namespace UI::Panels
{

void BoosterDownButton::OnPointerDown(const Platform::UI::PointerEventData&)
{
    // The offline gate is one object for the whole run when it exists at all; presses are rare enough to
    // look it up each time.
    Game::FlightMode::IGameStartGate* gate = Platform::Runtime::Current().FindFirstObjectOfType<Game::FlightMode::IGameStartGate>();
    if (gate == nullptr)
    {
        OnClick.Invoke();
        return;
    }
    // The gate may hold the start behind its popup past this control's life.
    Platform::WeakRef<BoosterDownButton> self(this);
    gate->TryStartGame([self] {
        if (BoosterDownButton* button = self.Get())
            button->OnClick.Invoke();
    });
}

}  // namespace UI::Panels
