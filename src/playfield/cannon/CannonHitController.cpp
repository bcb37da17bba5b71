/*
 * Sorts the cannon's contacts by layer and decides what each one means: a ball is ignored, breaks
 * the shield or is announced as a hit, and a drop is collected. Init must supply the model before
 * any contact counts, and Refresh prepares the shield for each start of play. Health is not
 * reduced here; the hit signal carries the cannon's model, the ball's model and its radius to
 * listeners that settle the result. The ghost, shield and model hit flags together determine which
 * contacts get through.
 */
#include "src/playfield/cannon/CannonHitController.h"

#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonManager.h"
#include "src/playfield/cannon/CannonModel.h"
#include "src/playfield/cannon/IShieldBoosterState.h"

#include "src/playfield/balls/ABallController.h"
#include "src/playfield/balls/ABallView.h"
#include "src/playfield/drops/ADrop.h"

#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/ConfigManager.h"
#include "src/core/config/Constants.h"
#include "src/core/config/RemoteConfigs.h"
#include "src/core/states/GameStateManager.h"

#include "src/frameworks/audio/AudioManager.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/CameraSignals.h"
#include "src/frameworks/signals/catalogue/CannonSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Contact.h"
#include "platform/physics/ContactWorld.h"

#include <string_view>

namespace Game::Cannon
{
namespace
{
constexpr float HitShakeDuration = 0.75f;  // seconds
constexpr float HitShakePower = 6.0f;
constexpr std::string_view DropLayerName = "Drop";
}  // namespace

using GameStates::GameState;

void CannonHitController::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub)
        .Inject(audioManager)
        .Inject(gameStateManager)
        .Inject(cannonManager)
        .Inject(configManager)
        .InjectOptional(boostersManager);
}

void CannonHitController::Init(CannonModel* model)
{
    cannonModel = model;
    owner = GetSceneObject().GetComponentInParent<CannonController>();
    // Forgetting the old numbers forces a new lookup, since ResolveLayers does nothing once both
    // are known. The shield flags are left as they were; only Refresh makes a used shield ready
    // again.
    ballLayer = -1;
    dropLayer = -1;
    ResolveLayers();
    isGhost = false;
    if (cannonModel != nullptr)
        cannonModel->IsHit = false;
}

void CannonHitController::ResolveLayers()
{
    // Both layers must be known to skip the lookup, so a single missing one is asked for again at
    // the next contact.
    if (ballLayer >= 0 && dropLayer >= 0)
        return;
    // Without a contact world no contact can arrive; the next contact asks again.
    const auto* world = Platform::Runtime::Current().TryGetService<Platform::ContactWorld>();
    if (world == nullptr)
        return;
    ballLayer = world->NameToLayer(Config::Constants::Layers::BALL);
    dropLayer = world->NameToLayer(DropLayerName);
}

void CannonHitController::ResetHitState()
{
    if (cannonModel != nullptr)
        cannonModel->IsHit = false;
}

bool CannonHitController::IsMain() const { return cannonModel != nullptr && cannonModel->Type == CannonType::Main; }

void CannonHitController::Refresh()
{
    // Cleared for every cannon, though only the main one has its shield shown. Showing it does not
    // make it absorb: that also needs SetShieldActive(true).
    isUsedShield = false;
    if (IsMain() && boostersManager != nullptr && boostersManager->IsShieldBoosterActive() && owner != nullptr)
        owner->ActivateShield();
}

void CannonHitController::Start()
{
    if (signalHub == nullptr)
        return;  // a cannon shown outside the game scene (a preview) is never injected
    listeners.Listen<Signals::SecondChanceUsedSignal>(*signalHub, [this] { OnSecondChanceUsed(); });
}

void CannonHitController::OnSecondChanceUsed()
{
    if (cannonModel == nullptr)
        return;
    // While this flag is set OnContactEnter drops every contact, so a revived cannon could neither
    // be hit nor collect drops until it is cleared.
    cannonModel->IsHit = false;
    cannonModel->RestoreHealth(1.0f, true);
}

void CannonHitController::OnContactEnter(const Platform::Contact& contact)
{
    // Refusing negative layers matters because -1 also marks a layer not yet looked up, and the
    // two would otherwise compare equal.
    if (cannonModel == nullptr || cannonModel->IsHit || contact.OtherObject == nullptr || contact.OtherLayer < 0)
        return;
    ResolveLayers();
    if (contact.OtherLayer == ballLayer)
        OnBallContact(contact);
    else if (contact.OtherLayer == dropLayer)
        OnDropContact(contact);
}

void CannonHitController::OnBallContact(const Platform::Contact& contact)
{
    // These tests stand before the shield, so a ball met outside play, as a ghost or under
    // immunity does not use it up.
    if (gameStateManager->GetActiveState() != GameState::Playing || isGhost || configManager->Configs().CANNON_IMMUNITY)
        return;
    Platform::SceneObject& ball = *contact.OtherObject;
    Ball::ABallView* view = ball.GetComponentInParent<Ball::ABallView>();
    // The satellites' immunity applies only when a view is found on the ball or its parents; other
    // contacts go on to the controller lookup below.
    if (cannonModel->Type == CannonType::Satellite && cannonManager->GetSatelliteImmortal() && view != nullptr)
        return;
    // Returning here means that an absorbed ball sends no hit signal and so no radius, shake or
    // hit sound from this method.
    if (IsMain() && isShieldActive && !isUsedShield)
    {
        BreakShield();
        return;
    }
    auto* ballController = ball.GetComponentInParent<Ball::ABallController>();
    if (ballController == nullptr)
        return;  // nothing else on the ball layer can end a run
    Ball::ABallView* ballView = ballController->View;
    const float radius = ballView != nullptr ? ballView->GetScaledRadius() : 0.0f;
    // Listeners run inside this call and must leave the ball alive, because its view is used again
    // below. A ball without a view reports radius 0.
    signalHub->Get<Signals::CannonHitSignal>().Dispatch(cannonModel, &ballController->Model(), radius);
    // A satellite's hit sends the signal and plays the sound, but neither animates the ball nor
    // shakes the camera.
    if (IsMain())
    {
        if (ballView != nullptr)
            ballView->AnimateCannonHit();
        signalHub->Get<Signals::ShakeCameraSignal>().Dispatch(HitShakeDuration, HitShakePower);
    }
    audioManager->PlaySound(Config::Constants::Audio::CANNON_HIT, 1.0f, false);
}

void CannonHitController::BreakShield()
{
    if (owner != nullptr)
        owner->DestroyShield();
    const auto& health = Config::RemoteConfigs::GetItemOrDefault<Config::CannonHealthConfig>();
    // The ghost time keeps the next balls from hitting the cannon straight after the shield is
    // gone. Its length comes from the same config value as the immunity after damage.
    cannonManager->SetMainCannonGhost(health.CannonDamageImmortalityTime, false, nullptr);
    // The shield stays active but spent, so once the ghost time is over the next ball counts as a
    // hit, until Refresh clears this.
    isUsedShield = true;
}

void CannonHitController::OnDropContact(const Platform::Contact& contact)
{
    const GameState state = gameStateManager->GetActiveState();
    // Drops still falling after the level is won can be collected, whereas balls count in Playing
    // alone. Ghost and immunity are not asked about, so a ghosted cannon collects as usual.
    if (state != GameState::Playing && state != GameState::LevelComplete)
        return;
    if (auto* drop = contact.OtherObject->GetComponentInParent<Drops::ADrop>())
        drop->Collect();
}

}  // namespace Game::Cannon
