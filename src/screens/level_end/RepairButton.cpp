/*
 * Trades a watched video for cannon health. Enabling the button resets it and pops it in; a click
 * asks for the video, and OnVideoFinished restores the health, locks the button and shrinks it
 * before raising OnRepaired. The isRepaired flag separates the two phases: once set, later video
 * results and load reports are ignored until the next enable. One scale tween serves both pop-in
 * and shrink, so each kills it before starting its own.
 */
#include "src/screens/level_end/RepairButton.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/Constants.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/services/GameAdsManager.h"
#include "src/core/services/ITextTranslator.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonManager.h"
#include "src/playfield/cannon/CannonModel.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/os/TextFormat.h"
#include "platform/render/Animator.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <string>

namespace UI::Panels
{

namespace
{
constexpr const char* FullKey = "REPAIR_FULL";
constexpr const char* PartialKey = "REPAIR_PARTIAL";
}  // namespace

void RepairButton::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    RVButton::DeclareInjections(fields);
    fields.Inject(gameAdsManager).Inject(cannonManager).Inject(remoteConfigsManager).Inject(localizationManager);
}

bool RepairButton::IsInteractable() const
{
    const Platform::UI::Button* target = Button();
    return target != nullptr && target->IsInteractable();
}

void RepairButton::SetAnimatorOn(bool on) const
{
    if (Platform::Animator* pulse = animator.Get())
        pulse->SetEnabled(on);
}

void RepairButton::OnEnable()
{
    // Cleared first: the base asks for the video availability, which a repaired button would ignore.
    isRepaired = false;
    RVButton::OnEnable();
    // Off for the pop-in; the completion below switches the pulse on only if the button can be
    // pressed by then.
    SetAnimatorOn(false);
    Platform::Transform& transform = GetTransform();
    transform.SetLocalScale(Platform::Vector3::Zero());
    scaleTween.Kill();
    scaleTween = Platform::TransformTweens::Scale(transform, 1.0f, PopInSeconds).SetEase(Platform::Ease::OutExpo).OnComplete([this] {
        SetAnimatorOn(IsInteractable());
    });
}

void RepairButton::Start()
{
    RVButton::Start();
    ShowLabel();
}

void RepairButton::ShowLabel() const
{
    Platform::UI::Text* label = text.Get();
    if (label == nullptr)
        return;
    // 100 or more selects the full-repair text, which takes no number. At 50 the partial text is
    // filled with 50, or reads "REPAIR_PARTIAL +50%" when the key has no translation.
    const int percentage = remoteConfigsManager->CannonHealthConfig().RepairPercentage;
    std::string shown;
    if (percentage >= 100)
    {
        shown = localizationManager->Translate(FullKey);
    }
    else
    {
        const std::string format = localizationManager->Translate(PartialKey);
        // A table without the key hands the key back: the player still sees what the repair gives.
        shown = format == PartialKey ? Platform::TextFormat::Format(std::string(PartialKey) + " +{0}%", {percentage})
                                     : Platform::TextFormat::Format(format, {percentage});
    }
    if (label->GetText() != shown)
        label->SetText(shown);
}

void RepairButton::OnRVButtonClicked()
{
    RVButton::OnRVButtonClicked();
    // The video may end after this button has gone with its screen.
    Platform::WeakRef<RepairButton> self(this);
    gameAdsManager->TryShowRewardedVideo(
        [self](bool isWatched) {
            if (RepairButton* button = self.Get())
                button->OnVideoFinished(isWatched);
        },
        Game::Config::Constants::Placements::REPAIR_CANNON);
}

void RepairButton::OnVideoFinished(bool isWatched)
{
    // An unwatched video leaves the button as it was, and a second result after a repair must not
    // heal twice.
    if (!isWatched || isRepaired)
        return;
    isRepaired = true;
    SetAnimatorOn(false);
    if (Platform::UI::Button* target = Button())
        target->SetInteractable(false);
    // The configured percentage becomes a fraction, 50 giving 0.5. With no cannon or model the
    // heal is skipped, yet the shrink and OnRepaired still follow.
    if (const Game::Cannon::CannonController* cannon = cannonManager->GetMainCannon())
        if (Game::Cannon::CannonModel* model = cannon->GetCannonModel())
            model->RestoreHealth(static_cast<float>(remoteConfigsManager->CannonHealthConfig().RepairPercentage) / 100.0f, true);
    scaleTween.Kill();
    scaleTween = Platform::TransformTweens::Scale(GetTransform(), 0.0f, ShrinkSeconds).SetEase(Platform::Ease::InExpo).OnComplete([this] {
        OnRepaired.Invoke();
    });
}

void RepairButton::OnRewardedVideoLoadComplete(bool loaded)
{
    // Once repaired the button stays as it is whatever the advertising service reports.
    if (isRepaired)
        return;
    RVButton::OnRewardedVideoLoadComplete(loaded);
    SetAnimatorOn(IsInteractable());
}

void RepairButton::OnDisable()
{
    RVButton::OnDisable();
    scaleTween.Kill();
    // Leaves the object itself switched off, so it has to be activated again before the button can
    // return and run OnEnable.
    GetSceneObject().SetActive(false);
}

void RepairButton::OnDestroy()
{
    // The tween callbacks use a plain `this`, so the tween goes before the base is torn down.
    scaleTween.Kill();
    RVButton::OnDestroy();
}

}  // namespace UI::Panels
