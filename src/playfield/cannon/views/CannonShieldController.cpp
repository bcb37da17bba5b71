/*
 * Raises and drops the shield by tweening each shell's material colour, specular size and scale,
 * and turns the whole object while the shield is up. Show, Hide and Update all depend on isActive,
 * which SetPartsState writes together with the shells' active state. Hide leaves the flag true
 * until the colour tween of the last shell with a material completes, so a Show in between does
 * nothing. Restore skips the animation and sets the down state at once.
 */
#include "src/playfield/cannon/views/CannonShieldController.h"

#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace Game::Cannon
{
namespace
{
constexpr Platform::Color Clear{0.0f, 0.0f, 0.0f, 0.0f};

// With no current manager there is nothing to kill; Restore also comes through here from
// OnDestroy.
void KillTweensOf(const void* key)
{
    if (Platform::TweenManager* tweens = Platform::TweenManager::TryCurrent())
        tweens->KillTarget(key);
}

// The material is the tween's target, so KillTweensOf(material) ends it. The property name is
// copied into the lambdas because the tween outlives this call.
Platform::Tween TweenColor(Platform::Material& material, const std::string& property, Platform::Color end, float duration)
{
    Platform::Material* m = &material;
    return Platform::Tween::To(
        m, [m, property] { return m->GetColor(property); }, [m, property](Platform::Color c) { m->SetColor(property, c); },
        end, duration);
}

// Shares its target with TweenColor, so one kill on the material ends both.
Platform::Tween TweenSpecular(Platform::Material& material, float end, float duration)
{
    Platform::Material* m = &material;
    return Platform::Tween::To(
        m, [m] { return m->GetFloat(CannonShieldController::SpecularSizeProperty); },
        [m](float size) { m->SetFloat(CannonShieldController::SpecularSizeProperty, size); }, end, duration);
}
}  // namespace

void CannonShieldController::Show()
{
    if (isActive)
        return;
    if (particles != nullptr)
        particles->GetSceneObject().SetActive(false);
    Platform::Random& random = Platform::Random::Default();
    for (const MeshData& mesh : meshRenderData)
    {
        if (mesh.MeshRenderer == nullptr)
            continue;
        // One duration per shell, used for its specular size, colour and scale alike: those three
        // end together, while the shells differ from each other.
        const float duration = random.FloatBetween(0.45f, 0.7f);
        if (Platform::Material* material = mesh.MeshRenderer->GetSharedMaterial().get())
        {
            KillTweensOf(material);
            if (material->HasFloat(SpecularSizeProperty))
            {
                // The tween takes only an end value and reads its start through a getter, so the
                // starting look is written to the material first.
                material->SetFloat(SpecularSizeProperty, 0.0f);
                TweenSpecular(*material, mesh.DefaultSpecularSize, duration).SetEase(ease);
            }
            material->SetColor(mesh.ColorFieldName, Clear);
            TweenColor(*material, mesh.ColorFieldName, mesh.DefaultColor, duration).SetEase(ease);
        }
        Platform::Transform& transform = mesh.MeshRenderer->GetTransform();
        KillTweensOf(&transform);
        Platform::TransformTweens::Scale(transform, 1.0f, duration).SetEase(ease);
    }
    SetPartsState(true);
}

void CannonShieldController::Hide()
{
    if (!isActive)
        return;
    if (particles != nullptr)
    {
        // Show switches the burst's object off, so it is switched on before Play. Clearing drops
        // old particles, and the burst starts afresh.
        particles->GetSceneObject().SetActive(true);
        particles->Stop(true, Platform::ParticleStopBehavior::StopEmittingAndClear);
        particles->Play();
    }
    Platform::Random& random = Platform::Random::Default();
    Platform::Tween lastColor;
    for (const MeshData& mesh : meshRenderData)
    {
        if (mesh.MeshRenderer == nullptr)
            continue;
        const float duration = random.FloatBetween(0.3f, 0.45f);
        if (Platform::Material* material = mesh.MeshRenderer->GetSharedMaterial().get())
        {
            KillTweensOf(material);
            if (material->HasFloat(SpecularSizeProperty))
                TweenSpecular(*material, 0.0f, duration).SetEase(ease);
            lastColor = TweenColor(*material, mesh.ColorFieldName, Clear, duration).SetEase(ease);
        }
        Platform::Transform& transform = mesh.MeshRenderer->GetTransform();
        KillTweensOf(&transform);
        Platform::TransformTweens::Scale(transform, 0.0f, duration).SetEase(ease);
    }
    // The shells must stay active while they fade. With no colour tween to wait for they go down
    // at once. The callback holds this, and Restore ends the tween by its material before the
    // component goes.
    if (lastColor.IsActive())
        lastColor.OnComplete([this] { SetPartsState(false); });
    else
        SetPartsState(false);
}

void CannonShieldController::Restore()
{
    for (const MeshData& mesh : meshRenderData)
    {
        if (mesh.MeshRenderer == nullptr)
            continue;
        if (Platform::Material* material = mesh.MeshRenderer->GetSharedMaterial().get())
        {
            // Killed before the writes below, or a running tween would overwrite the rest look on
            // its next step.
            KillTweensOf(material);
            if (material->HasFloat(SpecularSizeProperty))
                material->SetFloat(SpecularSizeProperty, mesh.DefaultSpecularSize);
            material->SetColor(mesh.ColorFieldName, mesh.DefaultColor);
        }
        mesh.MeshRenderer->GetTransform().SetLocalScale(Platform::Vector3::Zero());
    }
    // Shrunk to nothing is down: left up, a shield restored while it showed (or while it was breaking,
    // whose end this cuts off) would refuse the Show that follows and stay invisible for good.
    SetPartsState(false);
}

void CannonShieldController::SetPartsState(bool show)
{
    for (const MeshData& mesh : meshRenderData)
        if (mesh.MeshRenderer != nullptr)
            mesh.MeshRenderer->GetSceneObject().SetActive(show);
    isActive = show;
}

void CannonShieldController::Update()
{
    if (!isActive)
        return;
    // A frame of 0.02 seconds turns the shield by 1 degree.
    const float degrees = RotationSpeed * Platform::Runtime::Current().GetClock().DeltaTime();
    Platform::Transform& transform = GetTransform();
    // Multiplying on the left turns it about the world's up, whatever tilt the object already has.
    transform.SetRotation(Platform::Quaternion::AngleAxis(degrees, Platform::Vector3::Up()) * transform.GetRotation());
}

void CannonShieldController::OnDestroy() { Restore(); }

}  // namespace Game::Cannon
