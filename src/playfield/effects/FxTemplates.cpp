/*
 * Registers a builder for each effect template path; a builder fills an empty root with particle
 * systems, pulsing sprites, labels or an animator. The particle effects carry an FxObject, which
 * their pulses watch to restart at a spawn, while the scene-object effects start when their root
 * is activated. Of those, the short ones return themselves to their pool after a fixed delay, and
 * the release and charge hints loop until something else hides them. The sprites and animation
 * states are built once in Register and shared by the builders that need them.
 */
#include "src/playfield/effects/FxTemplates.h"

#include "src/playfield/effects/FloaterFxComponent.h"
#include "src/playfield/effects/FxBuild.h"
#include "src/playfield/effects/FxLabel.h"
#include "src/playfield/effects/FxPulseSprite.h"
#include "src/playfield/effects/WordingFxComponent.h"

#include "src/core/camera/OverlayCamera.h"
#include "src/frameworks/pooling/FxObject.h"
#include "src/frameworks/pooling/PushToPoolAfterDelay.h"
#include "src/frameworks/util/ParticleColorRandomizer.h"

#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace Game::Fx
{
namespace
{

using Platform::Color;
using Platform::ParticleShape;
using Platform::ParticleEmitShape;
using Platform::SceneObject;

// Drawing order inside the effects layer: low effects first, words over everything they explain.
constexpr std::int32_t GroundOrder = 5;
// The gaps between these bases leave room for the offsets the builders add. A burst uses 10 to 14,
// a missile hit 15 to 19 and an explosion 30 to 35, so a further layer in a full band would land
// on the next effect's base.
constexpr std::int32_t BurstOrder = 10;
constexpr std::int32_t MissileOrder = 15;
constexpr std::int32_t HitOrder = 20;
constexpr std::int32_t ChargeOrder = 25;
constexpr std::int32_t ExplosionOrder = 30;
constexpr std::int32_t WordOrder = 100;
// Above the release hint, which draws at 110, so the glowing frame covers the words as well.
constexpr std::int32_t FullScreenOrder = 200;

// A ball of level 0 is 0.56 units across the radius; each level is half as big again.
constexpr float BallRadiusL0 = 0.5632f;
// Indexed by ball level, 0 to 3, without a range check. Multiplied by the radius above, level 2
// gives 0.5632 * 2.25 = 1.2672 units.
constexpr float LevelScales[4] = {1.0f, 1.5f, 2.25f, 3.0f};

// Seconds the fire-and-forget objects stay out: a little longer than what they show.
constexpr float WordingSeconds = 1.25f;
constexpr float FloaterSeconds = 1.2f;
// Has to outlast the longest star of both upgrade effects, 0.9 s on the cannon and 0.6 s on a
// screen, or the pool would take the object back while stars are still in flight.
constexpr float UpgradeSeconds = 1.3f;
// Covers the longest-lived pieces of both explosions: confetti of up to 1.5 s and cannon smoke of
// up to 1.4 s.
constexpr float ExplosionSeconds = 2.5f;

// Words that fit the field at the word's size; shown one at a time, at random.
constexpr const char* PraiseWords[] = {"NICE!", "GREAT!", "COOL!", "SUPER!", "AWESOME!", "AMAZING!", "WOW!", "EPIC!"};

// The release hint bobs and the charge glow breathes while they are shown.
constexpr const char* ReleaseStates = R"({
  "Layers": [{"Name": "Base", "DefaultState": "Bob",
    "States": [{"Name": "Bob", "Clip": {"Length": 0.8, "Loop": true, "Tracks": [
      {"Path": "Label", "Property": "LocalPosition", "Keys": [
        {"Time": 0, "Value": [0, 0, 0]}, {"Time": 0.4, "Value": [0, 0.14, 0]}, {"Time": 0.8, "Value": [0, 0, 0]}]},
      {"Path": "Label", "Property": "LocalScale", "Keys": [
        {"Time": 0, "Value": [1, 1, 1]}, {"Time": 0.4, "Value": [1.08, 1.08, 1]}, {"Time": 0.8, "Value": [1, 1, 1]}]},
      {"Path": "Arrow", "Property": "LocalPosition", "Keys": [
        {"Time": 0, "Value": [0, -0.62, 0]}, {"Time": 0.4, "Value": [0, -0.82, 0]}, {"Time": 0.8, "Value": [0, -0.62, 0]}]}]}}]}]
})";

// The track path has to match the child name "Glow" in BuildCharged. First and last keys are
// equal, so the loop closes without a jump, and they repeat the scale 2.1 and alpha 0.75 the
// builder sets, so the first frame does not jump either.
constexpr const char* ChargedStates = R"({
  "Layers": [{"Name": "Base", "DefaultState": "Breathe",
    "States": [{"Name": "Breathe", "Clip": {"Length": 0.9, "Loop": true, "Tracks": [
      {"Path": "Glow", "Property": "LocalScale", "Keys": [
        {"Time": 0, "Value": [2.1, 2.1, 1]}, {"Time": 0.45, "Value": [2.6, 2.6, 1]}, {"Time": 0.9, "Value": [2.1, 2.1, 1]}]},
      {"Path": "Glow", "Property": "Alpha", "Keys": [
        {"Time": 0, "Value": [0.75]}, {"Time": 0.45, "Value": [0.4]}, {"Time": 0.9, "Value": [0.75]}]}]}}]}]
})";

// Animates just the alpha of the child named "Frame", which leaves its scale free for stretching
// the effect over the view.
constexpr const char* FullScreenStates = R"({
  "Layers": [{"Name": "Base", "DefaultState": "Glow",
    "States": [{"Name": "Glow", "Clip": {"Length": 1.0, "Loop": true, "Tracks": [
      {"Path": "Frame", "Property": "Alpha", "Keys": [
        {"Time": 0, "Value": [0.45]}, {"Time": 0.5, "Value": [1]}, {"Time": 1.0, "Value": [0.45]}]}]}}]}]
})";

// The default initialisers do the work here: creating one instance draws the sprites and parses
// the three state sets. The builders read it through a const reference and hand its members to the
// renderers and animators they add.
struct Pictures
{
    Platform::SpriteShape::Ref Glow = FxBuild::Glow();
    Platform::SpriteShape::Ref Ring = FxBuild::Ring();
    Platform::SpriteShape::Ref Chevron = FxBuild::Chevron();
    Platform::SpriteShape::Ref Frame = FxBuild::EdgeFrame(Color::FromRgb(0xFFF1B8, 0.8f));
    std::shared_ptr<const Platform::AnimatorController> Release = Platform::AnimatorController::FromJson(ReleaseStates);
    std::shared_ptr<const Platform::AnimatorController> Charged = Platform::AnimatorController::FromJson(ChargedStates);
    std::shared_ptr<const Platform::AnimatorController> FullScreen = Platform::AnimatorController::FromJson(FullScreenStates);
};

// Lists the systems that take on a theme colour. The manager later hands the theme's colours to
// this component, which picks one, so systems listed together match. A system left out keeps the
// colours from its own settings.
void Randomize(SceneObject& root, std::initializer_list<Platform::ParticleSystem*> systems)
{
    auto& randomizer = root.AddComponent<Utils::ParticleColorRandomizer>();
    for (Platform::ParticleSystem* system : systems)
        randomizer.particles.emplace_back(system);
}

// A ball bursting: a disc of one of the theme's colours that swells and fades where the ball was, a white
// flash at its heart, a quick shock ring, shards in the disc's colour and a few white stars.
void BuildOrbBurst(SceneObject& root, const Pictures& pictures, int level)
{
    // Three measures of size: s scales with the level, r is the ball's radius and spread is a
    // gentler growth for speeds and small pieces. At level 3 they are 3.0, 1.6896 and about 1.73,
    // so shards fly 1.73 times as fast as at level 0, not three times.
    const float s = LevelScales[level];
    const float r = BallRadiusL0 * s;
    const float spread = std::sqrt(s);
    // The pulses below are given this FxObject because a pooled effect restarts them by its spawn
    // time, not by activation.
    Utils::FxObject& fx = FxBuild::AddFxRoot(root, 2.0f);
    // A single motionless particle that starts as wide as the ball, 2 * r, and takes its place. At
    // level 0 it swells from 1.1264 to about 1.8 units while its alpha falls to zero.
    auto& pop = FxBuild::AddParticles(
        root, "Pop",
        FxBuild::BurstSettings({.MinCount = 1, .MaxCount = 1, .Lifetime = {0.17f, 0.17f}, .Speed = {0.0f, 0.0f},
                                .Size = {2.0f * r, 2.0f * r}, .SizeOverLifeEnd = 1.6f,
                                .ColorOverLifeEnd = Color::White().WithAlpha(0.0f)}),
        BurstOrder);
    // Starts at 1.1 * r, well inside the disc's 2 * r, so the white first shows as a core and then
    // spreads over the disc's edge.
    FxBuild::AddPulse(root, "Flash", pictures.Glow,
                      {.FromSize = 1.1f * r, .ToSize = 2.6f * r, .Alpha = 0.95f, .Seconds = 0.13f}, &fx, BurstOrder + 1);
    // Starts on the ball's outline. The end size shrinks relative to the ball as the level rises:
    // 3.5 * r at level 0 (about 1.97 units) but 2.75 * r at level 3 (about 4.65 units), which
    // keeps big bursts from covering too much of the field.
    FxBuild::AddPulse(root, "Ring", pictures.Ring,
                      {.FromSize = 2.0f * r, .ToSize = (3.5f - 0.25f * static_cast<float>(level)) * r, .Alpha = 0.85f,
                       .Seconds = 0.28f, .Fade = Platform::Ease::Linear},
                      &fx, BurstOrder + 2);
    // The count grows with the level, from 14 to 18 shards at level 0 up to 32 to 39 at level 3.
    // They start within 0.7 * r, inside the outline, so they seem to come out of the ball.
    auto& shards = FxBuild::AddParticles(
        root, "Shards",
        FxBuild::BurstSettings({.MinCount = 14 + 6 * level, .MaxCount = 18 + 7 * level, .Lifetime = {0.35f, 0.65f},
                                .Speed = {3.0f * spread, 7.0f * spread}, .Size = {0.2f * spread, 0.38f * spread},
                                .Emit = ParticleEmitShape::Circle, .EmitRadius = 0.7f * r, .Gravity = 0.8f,
                                .SizeOverLifeEnd = 0.1f}),
        BurstOrder + 3);
    // The returned system is not kept, because the stars stay out of the colour randomiser below
    // and so stand out against the coloured shards.
    FxBuild::AddParticles(root, "Stars",
                          FxBuild::BurstSettings({.MinCount = 5 + 2 * level, .MaxCount = 7 + 3 * level, .Lifetime = {0.4f, 0.7f},
                                                  .Speed = {2.0f * spread, 5.0f * spread}, .Size = {0.24f * spread, 0.42f * spread},
                                                  .Shape = ParticleShape::Star, .Emit = ParticleEmitShape::Circle,
                                                  .EmitRadius = 0.5f * r, .Gravity = 0.3f, .SizeOverLifeEnd = 0.0f,
                                                  .RotationSpeed = {-420.0f, 420.0f}}),
                          BurstOrder + 4);
    // Disc and shards go into one randomiser so that both show the same theme colour.
    Randomize(root, {&pop, &shards});
}

// A bounce: a puff of dust thrown up off the floor and a flat ring spreading along it.
void BuildGroundHit(SceneObject& root, const Pictures& pictures)
{
    // No randomiser is added to this root, so a bounce keeps its white and grey dust in every
    // theme.
    Utils::FxObject& fx = FxBuild::AddFxRoot(root, 1.0f);
    // The stretch squashes the round ring to 0.28 of its height, so it reads as lying on the
    // floor: at full size it is 1.9 units wide and about 0.53 high.
    FxBuild::AddPulse(root, "Ring", pictures.Ring,
                      {.Tint = Color::White(), .FromSize = 0.5f, .ToSize = 1.9f, .Alpha = 0.55f, .Seconds = 0.28f,
                       .Stretch = {1.0f, 0.28f}},
                      &fx, GroundOrder);
    // Both ends of the colour range are already translucent at 0.8, and the dust then fades to
    // nothing as it shrinks to about a third of its size.
    FxBuild::AddParticles(root, "Dust",
                          FxBuild::BurstSettings({.MinCount = 6, .MaxCount = 9, .Lifetime = {0.25f, 0.45f}, .Speed = {1.0f, 2.6f},
                                                  .Size = {0.12f, 0.26f}, .ColorMin = Color::White().WithAlpha(0.8f),
                                                  .ColorMax = Color::FromRgb(0xE0E0E0, 0.8f), .Emit = ParticleEmitShape::Cone,
                                                  .EmitRadius = 0.35f, .EmitAngle = 72.0f, .Gravity = 0.45f,
                                                  .SizeOverLifeEnd = 0.35f, .ColorOverLifeEnd = Color::White().WithAlpha(0.0f)}),
                          GroundOrder + 1);
}

// A bullet striking a ball: a white spark flattened along the ball's outline, white sparks and chips of the
// ball's own colour (the manager tints the root's system). The manager turns it so the spark hugs the outline.
void BuildBulletHit(SceneObject& root, const Pictures& pictures)
{
    Utils::FxObject& fx = FxBuild::AddFxRoot(root, 0.8f);
    // The null name puts this system on the root itself, where the manager looks for the one to
    // tint with the ball's colour. Given a child name, it would no longer be the root's system and
    // the chips would miss the tint.
    FxBuild::AddParticles(root, nullptr,
                          FxBuild::BurstSettings({.MinCount = 5, .MaxCount = 7, .Lifetime = {0.2f, 0.35f}, .Speed = {2.5f, 5.0f},
                                                  .Size = {0.12f, 0.22f}, .Shape = ParticleShape::Square, .Gravity = 0.6f,
                                                  .SizeOverLifeEnd = 0.0f, .RotationSpeed = {-600.0f, 600.0f}}),
                          HitOrder);
    // Sits on a child, so tinting the root's system leaves these sparks white.
    FxBuild::AddParticles(root, "Sparks",
                          FxBuild::BurstSettings({.MinCount = 3, .MaxCount = 5, .Lifetime = {0.12f, 0.22f}, .Speed = {3.0f, 6.0f},
                                                  .Size = {0.1f, 0.17f}, .Shape = ParticleShape::Star, .SizeOverLifeEnd = 0.0f}),
                          HitOrder + 1);
    // Narrow in x and long in y: at full size 0.575 by about 1.44 units. Unturned, it therefore
    // lies along the outline at a ball's left or right side. The manager's turn of up to 90
    // degrees either way brings it round for hits elsewhere, so swapping the two stretch values
    // would make it stick out of the ball.
    FxBuild::AddPulse(root, "Spark", pictures.Glow,
                      {.FromSize = 0.75f, .ToSize = 1.15f, .Alpha = 1.0f, .Seconds = 0.14f, .Stretch = {0.5f, 1.25f}}, &fx,
                      HitOrder + 2);
}

// The parts that differ between the three boss hits; sizes, counts and speeds are common to them.
// It holds plain values, so a template builder can keep its own copy.
struct BossHitLook
{
    Color Main;
    Color Light;
    ParticleShape Shape;
};

// A bullet striking a boss: bigger and in the boss fight's own colours, which rotate every boss level.
void BuildBossHit(SceneObject& root, const Pictures& pictures, const BossHitLook& look)
{
    Utils::FxObject& fx = FxBuild::AddFxRoot(root, 0.9f);
    // Each chip's colour lies between Main and Light. The colours are fixed here, with no
    // randomiser, so a boss hit looks the same whatever the theme's colours are.
    FxBuild::AddParticles(root, nullptr,
                          FxBuild::BurstSettings({.MinCount = 6, .MaxCount = 9, .Lifetime = {0.25f, 0.42f}, .Speed = {3.0f, 6.0f},
                                                  .Size = {0.18f, 0.32f}, .ColorMin = look.Main, .ColorMax = look.Light,
                                                  .Shape = look.Shape, .Gravity = 0.4f, .SizeOverLifeEnd = 0.0f,
                                                  .RotationSpeed = {-500.0f, 500.0f}}),
                          HitOrder);
    // The tint is the light colour moved 60% of the way to white, so the spark stays bright with a
    // hint of the look. For the first look's 0xFFE57F the blue part goes from 127 to about 204.
    FxBuild::AddPulse(root, "Spark", pictures.Glow,
                      {.Tint = Color::Lerp(look.Light, Color::White(), 0.6f), .FromSize = 0.95f, .ToSize = 1.5f,
                       .Alpha = 1.0f, .Seconds = 0.16f, .Stretch = {0.55f, 1.25f}},
                      &fx, HitOrder + 1);
}

// A missile exploding on a ball: a hot flash, a ring, fire in one of the theme's colours, smoke and sparks.
void BuildMissileHit(SceneObject& root, const Pictures& pictures, int level)
{
    // Sizes here are plain units times s, not multiples of the ball's radius as in the burst. A
    // level 3 flash therefore ends 2.8 * 3 = 8.4 units across.
    const float s = LevelScales[level];
    const float spread = std::sqrt(s);
    Utils::FxObject& fx = FxBuild::AddFxRoot(root, 2.0f);
    // Draws above the smoke but below the fire, sparks and ring. The order numbers decide this,
    // not the sequence in which the parts are added.
    FxBuild::AddPulse(root, "Flash", pictures.Glow,
                      {.Tint = Color::FromRgb(0xFFF3C4), .FromSize = 1.2f * s, .ToSize = 2.8f * s, .Alpha = 1.0f, .Seconds = 0.2f},
                      &fx, MissileOrder + 1);
    FxBuild::AddPulse(root, "Ring", pictures.Ring,
                      {.Tint = Color::FromRgb(0xFFE0B2), .FromSize = 1.0f * s, .ToSize = 3.2f * s, .Alpha = 0.85f, .Seconds = 0.3f,
                       .Fade = Platform::Ease::Linear},
                      &fx, MissileOrder + 4);
    // The lowest layer, so the smoke stays behind the flames. Slightly negative gravity lets it
    // drift upwards, and it grows to 1.5 times its size while fading, so it outlasts the fire as a
    // thinning cloud.
    FxBuild::AddParticles(root, "Smoke",
                          FxBuild::BurstSettings({.MinCount = 5, .MaxCount = 7, .Lifetime = {0.6f, 0.9f},
                                                  .Speed = {0.5f * spread, 1.5f * spread}, .Size = {0.5f * s, 0.85f * s},
                                                  .ColorMin = Color::FromRgb(0x4A4A55, 0.55f), .ColorMax = Color::FromRgb(0x6A6A75, 0.55f),
                                                  .Emit = ParticleEmitShape::Circle, .EmitRadius = 0.3f * s, .Gravity = -0.05f,
                                                  .SizeOverLifeEnd = 1.5f, .ColorOverLifeEnd = Color::White().WithAlpha(0.0f)}),
                          MissileOrder);
    // No colours are given because the randomiser supplies them. The count runs from 10 to 14 at
    // level 0 up to 22 to 29 at level 3, and the flames turn greyer and fainter with age.
    auto& fire = FxBuild::AddParticles(
        root, "Fire",
        FxBuild::BurstSettings({.MinCount = 10 + 4 * level, .MaxCount = 14 + 5 * level, .Lifetime = {0.3f, 0.5f},
                                .Speed = {2.0f * spread, 5.0f * spread}, .Size = {0.26f * spread, 0.5f * spread},
                                .Emit = ParticleEmitShape::Circle, .EmitRadius = 0.25f * s, .SizeOverLifeEnd = 0.15f,
                                .ColorOverLifeEnd = Color{0.55f, 0.5f, 0.5f, 0.35f}}),
        MissileOrder + 2);
    // Number and speed grow with the level but the size does not, so a large explosion throws more
    // sparks rather than bigger ones: 4 to 6 at level 0, 7 to 12 at level 3.
    FxBuild::AddParticles(root, "Sparks",
                          FxBuild::BurstSettings({.MinCount = 4 + level, .MaxCount = 6 + 2 * level, .Lifetime = {0.3f, 0.55f},
                                                  .Speed = {3.0f * spread, 6.0f * spread}, .Size = {0.2f, 0.34f},
                                                  .Shape = ParticleShape::Star, .Gravity = 0.6f, .SizeOverLifeEnd = 0.0f,
                                                  .RotationSpeed = {-400.0f, 400.0f}}),
                          MissileOrder + 3);
    // Smoke, sparks, flash and ring are left out, so the theme's colour appears in the fire alone.
    Randomize(root, {&fire});
}

void BuildWording(SceneObject& root)
{
    // The component keeps the label and the outline copies that AddLabel collects into its list.
    // It needs both later, as the word changes with each showing and the outline has to spell the
    // same text.
    auto& word = root.AddComponent<WordingFxComponent>();
    word.Text = &FxBuild::AddLabel(root, "Text", 0.8f, WordOrder, &word.Outline);
    word.Keys.assign(std::begin(PraiseWords), std::end(PraiseWords));
    // The root has no FxObject to bring it back, so this component returns it to the pool.
    root.AddComponent<Kestrane::ObjectPooling::PushToPoolAfterDelay>().DespawnAfter = WordingSeconds;
}

void BuildFloater(SceneObject& root)
{
    // Unlike the praise words, no text is set up here: the manager supplies it when the floater is
    // shown. The label and its outline are stored in the component so that both can be rewritten
    // then.
    auto& floater = root.AddComponent<FloaterFxComponent>();
    floater.Text = &FxBuild::AddLabel(root, "Text", 0.55f, WordOrder, &floater.Outline);
    root.AddComponent<Kestrane::ObjectPooling::PushToPoolAfterDelay>().DespawnAfter = FloaterSeconds;
}

// Played whenever the object is activated: these effects are plain pooled objects.
Platform::ParticleSettings OnEnableBurst(BurstLook look)
{
    Platform::ParticleSettings settings = FxBuild::BurstSettings(look);
    // These roots carry no FxObject, so the settings themselves must make the system start.
    // Without this flag a reused object would come out of the pool with its pulses running but its
    // particles still.
    settings.PlayOnAwake = true;
    return settings;
}

// New missile launchers on the cannon: a golden flash and stars thrown up around it.
void BuildCannonUpgrade(SceneObject& root, const Pictures& pictures)
{
    // The null effect pointer makes the pulse restart on activation, which is the moment a plain
    // pooled object is shown again.
    FxBuild::AddPulse(root, "Flash", pictures.Glow,
                      {.Tint = Color::FromRgb(0xFFE082), .FromSize = 1.0f, .ToSize = 3.0f, .Alpha = 0.9f, .Seconds = 0.3f}, nullptr,
                      ChargeOrder);
    // The cone throws the stars to one side of the cannon instead of all round, and the gravity of
    // 0.3 then bends their paths. Their gold range is fixed and takes nothing from the theme.
    FxBuild::AddParticles(root, "Stars",
                          OnEnableBurst({.MinCount = 16, .MaxCount = 20, .Lifetime = {0.6f, 0.9f}, .Speed = {2.0f, 4.5f},
                                         .Size = {0.16f, 0.3f}, .ColorMin = Color::FromRgb(0xFFD54F), .ColorMax = Color::FromRgb(0xFFF8E1),
                                         .Shape = ParticleShape::Star, .Emit = ParticleEmitShape::Cone, .EmitRadius = 0.8f,
                                         .EmitAngle = 35.0f, .Gravity = 0.3f, .SizeOverLifeEnd = 0.0f,
                                         .RotationSpeed = {-300.0f, 300.0f}}),
                          ChargeOrder + 1);
    root.AddComponent<Kestrane::ObjectPooling::PushToPoolAfterDelay>().DespawnAfter = UpgradeSeconds;
}

// The same news at a missile display of a screen: a small star pop on real time, for screens over a paused game.
void BuildUIUpgrade(SceneObject& root)
{
    // Unscaled keeps the stars moving at a time scale of zero. They have to be added before the
    // layer is set below, since the recursive call reaches just the children that exist by then.
    FxBuild::AddParticles(root, "Stars",
                          OnEnableBurst({.MinCount = 10, .MaxCount = 12, .Lifetime = {0.4f, 0.6f}, .Speed = {1.0f, 2.5f},
                                         .Size = {0.12f, 0.22f}, .ColorMin = Color::FromRgb(0xFFD54F), .ColorMax = Color::White(),
                                         .Shape = ParticleShape::Star, .SizeOverLifeEnd = 0.0f,
                                         .RotationSpeed = {-300.0f, 300.0f}, .Unscaled = true}),
                          WordOrder + 5);
    root.AddComponent<Kestrane::ObjectPooling::PushToPoolAfterDelay>().DespawnAfter = UpgradeSeconds;
    // Shown at an interface position, so drawn by the camera over the interface, not under the screen.
    if (const int layer = Environment::OverlayCamera::Layer(); layer >= 0)
        root.SetLayerRecursively(layer);
}

// A beaten boss: a big flash, two rings and a shower of confetti. On real time: the win may slow the game.
void BuildBossDestroy(SceneObject& root, const Pictures& pictures)
{
    // Drawn over the rings and the confetti, so for its 0.3 s the flash hides the start of
    // everything beneath it. Unscaled is set on each part of this effect; a part without it would
    // lag behind the others when the game slows.
    FxBuild::AddPulse(root, "Flash", pictures.Glow,
                      {.FromSize = 1.5f, .ToSize = 6.0f, .Alpha = 1.0f, .Seconds = 0.3f, .Unscaled = true}, nullptr,
                      ExplosionOrder + 3);
    FxBuild::AddPulse(root, "Ring", pictures.Ring,
                      {.FromSize = 1.0f, .ToSize = 7.0f, .Alpha = 0.9f, .Seconds = 0.45f, .Fade = Platform::Ease::Linear,
                       .Unscaled = true},
                      nullptr,
                      ExplosionOrder + 2);
    // The delay makes a second, smaller wave follow the first. It stays hidden until 0.12 s and
    // ends at 0.57 s, after the first ring has gone at 0.45 s.
    FxBuild::AddPulse(root, "Ring2", pictures.Ring,
                      {.Tint = Color::FromRgb(0xFFE082), .FromSize = 0.8f, .ToSize = 5.0f, .Alpha = 0.8f, .Seconds = 0.45f,
                       .Delay = 0.12f, .Fade = Platform::Ease::Linear, .Unscaled = true},
                      nullptr, ExplosionOrder + 2);
    // Outlives the other parts, with pieces lasting up to 1.5 s, so a longer lifetime here also
    // needs a longer ExplosionSeconds.
    FxBuild::AddParticles(root, "Confetti",
                          OnEnableBurst({.MinCount = 36, .MaxCount = 44, .Lifetime = {0.9f, 1.5f}, .Speed = {4.0f, 10.0f},
                                         .Size = {0.2f, 0.38f}, .ColorMin = Color::FromRgb(0xFF4081), .ColorMax = Color::FromRgb(0xFFD54F),
                                         .Shape = ParticleShape::Square, .Emit = ParticleEmitShape::Circle,
                                         .EmitRadius = 1.0f, .Gravity = 0.9f, .SizeOverLifeEnd = 0.3f,
                                         .RotationSpeed = {-540.0f, 540.0f}, .Unscaled = true}),
                          ExplosionOrder);
    // One layer above the confetti, so the fewer but larger stars are not buried under it.
    FxBuild::AddParticles(root, "Stars",
                          OnEnableBurst({.MinCount = 14, .MaxCount = 18, .Lifetime = {0.7f, 1.1f}, .Speed = {3.0f, 7.0f},
                                         .Size = {0.3f, 0.5f}, .ColorMin = Color::FromRgb(0x80D8FF), .ColorMax = Color::White(),
                                         .Shape = ParticleShape::Star, .Emit = ParticleEmitShape::Circle, .EmitRadius = 0.8f,
                                         .Gravity = 0.5f, .SizeOverLifeEnd = 0.0f, .RotationSpeed = {-400.0f, 400.0f},
                                         .Unscaled = true}),
                          ExplosionOrder + 1);
    root.AddComponent<Kestrane::ObjectPooling::PushToPoolAfterDelay>().DespawnAfter = ExplosionSeconds;
}

// The cannon blowing up on the floor: a hot flash under a fireball thrown up and out, embers, debris and
// a pall of smoke. On real time: play stands still while the cannon breaks up.
void BuildCannonDestroy(SceneObject& root, const Pictures& pictures)
{
    // Lowest layer of the explosion, with the other parts drawn over it. The puffs rise on
    // slightly negative gravity and swell to 1.7 times their size, up to about 2.2 units, as they
    // fade.
    FxBuild::AddParticles(root, "Smoke",
                          OnEnableBurst({.MinCount = 10, .MaxCount = 14, .Lifetime = {0.9f, 1.4f}, .Speed = {0.6f, 2.2f},
                                         .Size = {0.8f, 1.3f}, .ColorMin = Color::FromRgb(0x3A3A44, 0.7f), .ColorMax = Color::FromRgb(0x5A5A66, 0.7f),
                                         .Emit = ParticleEmitShape::Cone, .EmitRadius = 0.6f, .EmitAngle = 80.0f,
                                         .Gravity = -0.08f,
                                         .SizeOverLifeEnd = 1.7f, .ColorOverLifeEnd = Color::White().WithAlpha(0.0f),
                                         .Unscaled = true}),
                          ExplosionOrder);
    // Lies under the fire here, unlike the boss's flash, which tops its explosion. The flames stay
    // visible against the bright centre from the first frame.
    FxBuild::AddPulse(root, "Flash", pictures.Glow,
                      {.Tint = Color::FromRgb(0xFFE9A8), .FromSize = 2.0f, .ToSize = 5.5f, .Alpha = 1.0f, .Seconds = 0.32f, .Unscaled = true},
                      nullptr, ExplosionOrder + 1);
    // The wide cone and low gravity of 0.15 let the fireball spread up and outwards before it
    // sinks. Flames get a colour between deep orange and amber, then darken towards brown.
    FxBuild::AddParticles(root, "Fire",
                          OnEnableBurst({.MinCount = 30, .MaxCount = 36, .Lifetime = {0.45f, 0.8f}, .Speed = {3.5f, 8.5f},
                                         .Size = {0.45f, 0.9f}, .ColorMin = Color::FromRgb(0xFF3D00), .ColorMax = Color::FromRgb(0xFFC400),
                                         .Emit = ParticleEmitShape::Cone, .EmitRadius = 0.5f, .EmitAngle = 100.0f,
                                         .Gravity = 0.15f,
                                         .SizeOverLifeEnd = 0.1f, .ColorOverLifeEnd = Color{0.75f, 0.35f, 0.2f, 0.5f},
                                         .Unscaled = true}),
                          ExplosionOrder + 2);
    // The fastest pieces of the explosion, at 5 to 11 units per second, and among the smallest, so
    // they shoot out ahead of the fireball.
    FxBuild::AddParticles(root, "Embers",
                          OnEnableBurst({.MinCount = 12, .MaxCount = 16, .Lifetime = {0.5f, 0.9f}, .Speed = {5.0f, 11.0f},
                                         .Size = {0.12f, 0.22f}, .ColorMin = Color::FromRgb(0xFFF59D), .ColorMax = Color::White(),
                                         .Shape = ParticleShape::Star, .Emit = ParticleEmitShape::Cone, .EmitRadius = 0.4f,
                                         .EmitAngle = 90.0f, .Gravity = 0.7f, .SizeOverLifeEnd = 0.0f, .RotationSpeed = {-500.0f, 500.0f},
                                         .Unscaled = true}),
                          ExplosionOrder + 3);
    // Gravity of 1.5 is more than twice that of the embers, which makes these dark pieces drop
    // like heavy scrap. They keep 0.8 of their size, so they look solid instead of burning away.
    FxBuild::AddParticles(root, "Debris",
                          OnEnableBurst({.MinCount = 10, .MaxCount = 14, .Lifetime = {0.8f, 1.2f}, .Speed = {4.0f, 9.0f},
                                         .Size = {0.16f, 0.3f}, .ColorMin = Color::FromRgb(0x263238), .ColorMax = Color::FromRgb(0x546E7A),
                                         .Shape = ParticleShape::Square, .Emit = ParticleEmitShape::Cone, .EmitRadius = 0.5f,
                                         .EmitAngle = 70.0f, .Gravity = 1.5f, .SizeOverLifeEnd = 0.8f,
                                         .RotationSpeed = {-720.0f, 720.0f}, .Unscaled = true}),
                          ExplosionOrder + 4);
    // The top layer, at order 35, so the shock ring stays readable over fire and debris.
    FxBuild::AddPulse(root, "Ring", pictures.Ring,
                      {.Tint = Color::FromRgb(0xFFCC80), .FromSize = 1.5f, .ToSize = 6.0f, .Alpha = 0.85f, .Seconds = 0.4f,
                       .Fade = Platform::Ease::Linear, .Unscaled = true},
                      nullptr, ExplosionOrder + 5);
    root.AddComponent<Kestrane::ObjectPooling::PushToPoolAfterDelay>().DespawnAfter = ExplosionSeconds;
}

// "RELEASE!" over the cannon with a chevron pointing at it, bobbing while the charge waits to be let go.
void BuildReleaseWording(SceneObject& root, const Pictures& pictures)
{
    // A local list is enough because this text is set once, right here, and does not change
    // afterwards. The praise word and the floater keep theirs in a component.
    std::vector<Platform::WorldText*> outline;
    Platform::WorldText& label = FxBuild::AddLabel(root, "Label", 0.62f, WordOrder + 10, &outline);
    // Colours the front text alone; the outline copies keep the colour AddLabel gave them, which
    // is what sets the word off from the background.
    label.SetColor(Color::FromRgb(0xFFF59D));
    FxLabel::SetText(&label, outline, FxTemplates::ReleaseText);
    // The clip finds this child by the name "Arrow". No position is set here, since the clip moves
    // it between 0.62 and 0.82 below the root.
    SceneObject& arrow = root.CreateChild("Arrow");
    // The clip has no scale track for the arrow, so this size holds for as long as the hint is
    // shown.
    arrow.GetTransform().SetLocalScale({0.55f, 0.55f, 1.0f});
    auto& chevron = arrow.AddComponent<Platform::SpriteRenderer>(pictures.Chevron);
    chevron.SetColor(Color::FromRgb(0xFFF59D));
    // A renderer added directly needs its sorting layer and order set by hand; they place the
    // chevron in the effects layer at the label's own order.
    chevron.SetSortingLayerName(FxTemplates::SortingLayer);
    chevron.SetSortingOrder(WordOrder + 10);
    // The default state loops, and no delayed return is added: the hint has to last as long as the
    // player holds the charge, so the manager hides it.
    root.AddComponent<Platform::Animator>(pictures.Release);
}

// While the charge is full: a breathing glow behind the cannon and sparks rising around it, which follow it.
void BuildCharged(SceneObject& root, const Pictures& pictures)
{
    SceneObject& glow = root.CreateChild("Glow");
    // Equal to the clip's first scale key, as is the alpha of 0.75 below. Change them together
    // with ChargedStates, or the glow jumps when the animator takes over.
    glow.GetTransform().SetLocalScale({2.1f, 2.1f, 1.0f});
    auto& halo = glow.AddComponent<Platform::SpriteRenderer>(pictures.Glow);
    halo.SetColor(Color::FromRgb(0x80DEEA, 0.75f));
    // Behind the cannon, which draws on the default layer.
    halo.SetSortingLayerName("Default");
    // Far below zero, so the halo stays behind sprites of the default layer with ordinary orders.
    halo.SetSortingOrder(-50);
    // Filled in field by field because this is a steady stream, not a one-off burst of the kind
    // BurstSettings describes.
    Platform::ParticleSettings sparks;
    sparks.Duration = 1.0f;
    sparks.Looping = true;
    // Leaves headroom: 16 sparks a second living at most 0.9 s means about 14 alive at once, well
    // under 24. Raising the rate or the lifetime much further would run into this cap and thin the
    // stream.
    sparks.MaxParticles = 24;
    sparks.RateOverTime = 16.0f;
    sparks.StartLifetime = {0.5f, 0.9f};
    sparks.StartSpeed = {0.6f, 1.4f};
    sparks.StartSize = {0.1f, 0.2f};
    sparks.StartRotation = {0.0f, 360.0f};
    sparks.RotationSpeed = {-200.0f, 200.0f};
    sparks.StartColorMin = Color::FromRgb(0xFFF59D);
    sparks.StartColorMax = Color::FromRgb(0xB2EBF2);
    sparks.ColorOverLifeEnd = Color::White().WithAlpha(0.0f);
    sparks.SizeOverLifeEnd = 0.3f;
    // Negative, so the sparks speed up gently as they rise instead of falling back.
    sparks.GravityModifier = -0.1f;
    sparks.EmitShape = ParticleEmitShape::Cone;
    sparks.ShapeRadius = 0.9f;
    sparks.ShapeAngle = 15.0f;
    sparks.Shape = ParticleShape::Star;
    FxBuild::AddParticles(root, "Sparks", sparks, ChargeOrder);
    // Added after the children its clip names. As with the release hint, nothing here sends the
    // object back by itself.
    root.AddComponent<Platform::Animator>(pictures.Charged);
}

// Stretched over the whole view by the manager: the screen's edges glow gold while the charge is full.
void BuildChargedFullScreen(SceneObject& root, const Pictures& pictures)
{
    // The name has to match the clip's track path. No size is given, since it depends on the
    // camera's view, which the manager knows and this builder does not.
    SceneObject& frame = root.CreateChild("Frame");
    auto& edges = frame.AddComponent<Platform::SpriteRenderer>(pictures.Frame);
    edges.SetSortingLayerName(FxTemplates::SortingLayer);
    edges.SetSortingOrder(FullScreenOrder);
    root.AddComponent<Platform::Animator>(pictures.FullScreen);
}

}  // namespace

// Stores builders under their paths; no effect is built in this call. It has to run before the
// manager builds its pools, because a path the store does not know leaves that pool out. The 22
// templates match the manager's 13 particle pools and 9 object pools.
void FxTemplates::Register(Platform::Resources& resources)
{
    // Made once and shared by every instance: pictures and state sets are immutable once shared.
    auto pictures = std::make_shared<const Pictures>();
    // Position in both arrays is the ball level, so the order must follow LevelScales.
    const char* const bursts[4] = {OrbBurstPath, OrbBurstX2Path, OrbBurstX3Path, OrbBurstX4Path};
    const char* const missiles[4] = {MissileHitPath, MissileHitX2Path, MissileHitX3Path, MissileHitX4Path};
    for (int level = 0; level < 4; ++level)
    {
        // The level is captured by value because the builder runs after this loop has ended. The
        // copied shared pointer keeps the pictures alive for as long as the store holds a builder
        // that uses them.
        resources.RegisterTemplate(bursts[level], [pictures, level](SceneObject& root) { BuildOrbBurst(root, *pictures, level); });
        resources.RegisterTemplate(missiles[level],
                                   [pictures, level](SceneObject& root) { BuildMissileHit(root, *pictures, level); });
    }
    resources.RegisterTemplate(BallGroundHitPath, [pictures](SceneObject& root) { BuildGroundHit(root, *pictures); });
    resources.RegisterTemplate(BulletHitPath, [pictures](SceneObject& root) { BuildBulletHit(root, *pictures); });
    // Entry i belongs to boss-hit path i + 1 in the array below. The manager picks among them by
    // level: 5, 10 and 15 use the first, second and third, and 20 starts again with the first.
    const BossHitLook bossLooks[3] = {{Color::FromRgb(0xFF9100), Color::FromRgb(0xFFE57F), ParticleShape::Star},
                                      {Color::FromRgb(0x00B8D4), Color::FromRgb(0xA7FFEB), ParticleShape::Square},
                                      {Color::FromRgb(0xF50057), Color::FromRgb(0xFF80AB), ParticleShape::Circle}};
    const char* const bossHits[3] = {BulletHitBoss1Path, BulletHitBoss2Path, BulletHitBoss3Path};
    for (int i = 0; i < 3; ++i)
    {
        // Copied into the lambda because the array is local and is gone once this function
        // returns, while the builder may still be called.
        const BossHitLook look = bossLooks[i];
        resources.RegisterTemplate(bossHits[i], [pictures, look](SceneObject& root) { BuildBossHit(root, *pictures, look); });
    }
    // The next three builders use no shared picture, so they are passed as plain functions without
    // a capture.
    resources.RegisterTemplate(WordingPath, BuildWording);
    resources.RegisterTemplate(FloaterPath, BuildFloater);
    resources.RegisterTemplate(UIUpgradeParticlePath, BuildUIUpgrade);
    resources.RegisterTemplate(CannonUpgradeParticlePath, [pictures](SceneObject& root) { BuildCannonUpgrade(root, *pictures); });
    resources.RegisterTemplate(BossDestroyParticlePath, [pictures](SceneObject& root) { BuildBossDestroy(root, *pictures); });
    resources.RegisterTemplate(ReleaseWordingPath, [pictures](SceneObject& root) { BuildReleaseWording(root, *pictures); });
    resources.RegisterTemplate(ChargedPath, [pictures](SceneObject& root) { BuildCharged(root, *pictures); });
    resources.RegisterTemplate(ChargedFullScreenPath, [pictures](SceneObject& root) { BuildChargedFullScreen(root, *pictures); });
    resources.RegisterTemplate(CannonDestroyPath, [pictures](SceneObject& root) { BuildCannonDestroy(root, *pictures); });
}

}  // namespace Game::Fx
