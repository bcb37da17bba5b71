/*
 * Keeps the missile button's icon in step with the win streak while the panel is open, and opens
 * the missile popup on a press.
 */
#include "src/screens/hud/panels/MissileButtonPanel.h"

#include "src/screens/popups/MissilePopup.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/MissileSignals.h"
#include "src/frameworks/ui_frame/UIFrame.h"
#include "src/playfield/cannon/IMissileWinStreak.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace UI::Panels
{

void MissileButtonPanel::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub).Inject(uiFrame).InjectOptional(missileLauncherManager);
}

void MissileButtonPanel::OnCreated()
{
    // Added once at creation and not in OnOpening, so reopening the panel does not stack up a
    // second listener.
    if (Platform::UI::Button* button = Button.Get())
        button->OnClick().AddListener([this] { uiFrame->Open<UI::Popups::MissilePopup>(); }, this);
}

void MissileButtonPanel::OnOpening()
{
    signalHub->Get<Game::Signals::MissileUpdate>().AddListener(this, [this] { OnMissileUpdate(); });
    // Updates sent while the panel was closed were not heard, so the icon is brought up to date
    // here.
    ShowStreak();
}

void MissileButtonPanel::OnClosing() { signalHub->RemoveAllListeners(this); }

void MissileButtonPanel::OnMissileUpdate()
{
    ShowStreak();
    Platform::UI::Image* icon = Icon.Get();
    // The power-up display starts from the icon, or from the panel itself when there is no icon.
    const Platform::Vector3 from = icon != nullptr ? icon->GetTransform().GetPosition() : GetTransform().GetPosition();
    signalHub->Get<Game::Signals::ShowMissilePowerUpUI>().Dispatch(from);
}

void MissileButtonPanel::ShowStreak()
{
    Platform::UI::Image* icon = Icon.Get();
    if (icon == nullptr || StrikeSprites.empty())
        return;
    const int streak = missileLauncherManager != nullptr ? missileLauncherManager->GetWinStreak() : 0;
    // A streak past the pictures (or a negative one) shows the nearest picture rather than read past the list.
    const int last = static_cast<int>(StrikeSprites.size()) - 1;
    // With four pictures, a streak of 5 shows picture 3 and -1 shows picture 0. The empty list has
    // returned above, as clamp needs last to be at least 0.
    icon->SetPicture(StrikeSprites[static_cast<std::size_t>(std::clamp(streak, 0, last))]);
}

}  // namespace UI::Panels
