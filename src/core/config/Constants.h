/*
 * Fixes the play field's size, timings and progress thresholds at compile time, together with the
 * names by which render scenes, sounds, placements, tags and collision layers are looked up.
 * Unlike the values in Configs, these change only with a rebuild. The compiler checks the
 * constants' identifiers but not their texts, so a text and the content it names must be changed
 * together. Including this header also brings in the localisation keys, which sit in a nested
 * namespace of their own.
 */
#pragma once

// Compiled-in constants of the game, grouped as the code reads them: Constants::Audio::FIRE,
// Constants::Gameplay::BallBlockPosition. Texts are views of string literals, alive for the whole run.

#include "src/core/config/ConstantsLocalizationKeys.h"

#include "platform/core/Math.h"

#include <string_view>

namespace Game::Config::Constants
{

inline constexpr float GameWidth = 9.0f;      // world units across the play field
// Must stay half of GameWidth; it is written out as its own number and does not follow when the
// width changes.
inline constexpr float GameHalfWidth = 4.5f;  // the walls stand at -GameHalfWidth and +GameHalfWidth

namespace Gameplay
{
inline constexpr int TurretDamageFromBall = 1;
inline constexpr int MinCollisionPointsToBlock = 3;
// Both positions have x 0, halfway between the walls at -4.5 and 4.5.
inline constexpr Platform::Vector2 BallBlockPosition{0.0f, 3.0f};
inline constexpr Platform::Vector2 DefaultStarDropPosition{0.0f, 5.0f};

// Seconds.
inline constexpr float RewardedUnavailablePopupDuration = 1.0f;
inline constexpr float DelayBeforeOpenLeaguePopup = 0.5f;
inline constexpr float AbilityFullScreenFxDuration = 2.0f;
// Longer than the effect's duration of 2 seconds, so an effect that runs its normal length ends
// before the timeout.
inline constexpr float AbilityFullScreenFxTimeout = 5.0f;
// A number of uses, not seconds like the values above it.
inline constexpr int AbilityReleaseTextStopShowAfterUseCount = 10;

// Level progress (0 to 1) at which the level's stars drop.
inline constexpr float StarDropLevelProgress1 = 0.5f;
// The three thresholds rise, and so do the boss ones below. At progress 0.8 an ordinary level has
// passed two of its thresholds, while a boss level has passed none, since its first is 0.9.
inline constexpr float StarDropLevelProgress2 = 0.7f;
inline constexpr float StarDropLevelProgress3 = 0.9f;
inline constexpr float StarDropBossLevelProgress1 = 0.9f;
inline constexpr float StarDropBossLevelProgress2 = 0.95f;
inline constexpr float StarDropBossLevelProgress3 = 0.99f;

// Each chest has its own scene id, while the three path constants hold the same text. Moving one
// chest's scene means changing that chest's path alone.
inline constexpr std::string_view DailyChestRenderSceneId = "DailyChestRenderScene";
inline constexpr std::string_view BossChestRenderSceneId = "BossChestRenderScene";
inline constexpr std::string_view TournamentChestRenderSceneId = "TournamentChestRenderScene";
inline constexpr std::string_view DailyChestRenderScenePath = "Scenes/Chests";
inline constexpr std::string_view BossChestRenderScenePath = "Scenes/Chests";
inline constexpr std::string_view TournamentChestRenderScenePath = "Scenes/Chests";

/// How many smallest balls a ball of this size stands for; 0 for a size the game does not make.
constexpr int GetSmallBallsCountBySize(int ballSize)
{
    // Each size counts double the one below: size 0 gives 1, size 2 gives 4 and size 4 gives 16,
    // while -1 and 5 give 0. The range test guards the shift, because shifting by a negative
    // amount is undefined. A caller that divides by the result has to rule out 0 first.
    return ballSize >= 0 && ballSize <= 4 ? 1 << ballSize : 0;
}
}  // namespace Gameplay

/// Rewarded-video placement names.
namespace Placements
{
inline constexpr std::string_view CHEST = "Chest";
inline constexpr std::string_view OFFLINE_DOUBLE = "OfflineDouble";
// The placement's text is "Retry", not the constant's name; whatever matches placements by text
// has to use this value.
inline constexpr std::string_view SECOND_CHANCE = "Retry";
inline constexpr std::string_view FREE_UPGRADE = "FreeUpgrade";
inline constexpr std::string_view SKIP_LEVEL = "SkipLevel";
inline constexpr std::string_view BONUS_COINS = "BonusCoins";
inline constexpr std::string_view EXTRA_LIFE = "ExtraLife";
inline constexpr std::string_view FREE_DIAMONDS = "FreeDiamonds";
inline constexpr std::string_view REPAIR_CANNON = "RepairCannon";
inline constexpr std::string_view MULTIPLY_LOSE = "MultiplyLose";
inline constexpr std::string_view MULTIPLY_WIN = "MultiplyWin";
}  // namespace Placements

/// Sound clip names of the audio database.
namespace Audio
{
// Some texts differ from their constants, such as LASER_FIRE with "Laser" and CHARGE_FINISH with
// "ChargeBar", so search for the text as well as the constant when renaming a clip.
inline constexpr std::string_view FIRE = "Fire";
inline constexpr std::string_view CANNON_HIT = "CannonHit";
inline constexpr std::string_view BOUNCE_1 = "Bounce1";
inline constexpr std::string_view BOUNCE_2 = "Bounce2";
inline constexpr std::string_view BOUNCE_3 = "Bounce3";
inline constexpr std::string_view BOUNCE_4 = "Bounce4";
inline constexpr std::string_view POWER_UP_ACTIVATE_COIN = "PowerUpActivatedCoin";
inline constexpr std::string_view POWER_UP_ACTIVATE_FREEZE = "PowerUpActivatedFreeze";
inline constexpr std::string_view POWER_UP_END_FREEZE = "PowerUpEndsFreeze";
inline constexpr std::string_view POWER_UP_ACTIVATE_GHOST = "PowerUpActivatedGhost";
inline constexpr std::string_view POWER_UP_END_GHOST = "PowerUpEndsGhost";
inline constexpr std::string_view POWER_UP_ACTIVATE_SPLIT = "PowerUpActivatedSplit";
inline constexpr std::string_view POWER_UP_END_SPLIT = "PowerUpEndsSplit";
inline constexpr std::string_view POWER_UP_COLLECTED = "PowerUpCollected";
inline constexpr std::string_view EXPLOSION = "Explosion";
inline constexpr std::string_view BOSS_HIT_1 = "BossHit1";
inline constexpr std::string_view POWER_UP_BALL_HIT = "PowerUpBallHit";
inline constexpr std::string_view BALL_POP_1 = "BallPop1";
inline constexpr std::string_view BALL_POP_2 = "BallPop2";
inline constexpr std::string_view BALL_POP_3 = "BallPop3";
inline constexpr std::string_view BALL_POP_4 = "BallPop4";
inline constexpr std::string_view SHOCK_WAVE = "ShockWave";
inline constexpr std::string_view LASER_FIRE = "Laser";
inline constexpr std::string_view BARRIER_HIT = "Barrier";
inline constexpr std::string_view BUTTON = "Button";
inline constexpr std::string_view BUTTON_RETRY = "ButtonRetry";
inline constexpr std::string_view DIALOG_OPEN = "DialogOpen";
inline constexpr std::string_view DIALOG_CLOSE = "DialogClose";
inline constexpr std::string_view UNLOCK = "Unlock";
inline constexpr std::string_view COIN = "Coin";
inline constexpr std::string_view TAB = "Tab";
inline constexpr std::string_view UPGRADE = "Upgrade";
inline constexpr std::string_view GAME_WIN = "GameWin";
inline constexpr std::string_view GAME_LOSE = "GameLose";
inline constexpr std::string_view NEW_RECORD = "NewRecord";
inline constexpr std::string_view BOSS_APPEARS = "BossAppears";
inline constexpr std::string_view BALL_APPEARS = "BallAppears";
// A different clip from POWER_UP_ENTERS just below, although the names are close.
inline constexpr std::string_view POWER_UP_ENTERS_APPEARS = "PowerUpAppears";
inline constexpr std::string_view POWER_UP_ENTERS = "PowerUpEnters";
inline constexpr std::string_view ORB_BURST_TRACK_1 = "OBTrack1";
inline constexpr std::string_view ORB_BURST_TRACK_2 = "OBTrack2";
inline constexpr std::string_view FLAK_FIRE = "FlakCannon";
inline constexpr std::string_view CHARGE_FINISH = "ChargeBar";
}  // namespace Audio

/// Scene-object tags.
namespace Tags
{
inline constexpr std::string_view MINI_LASER_BEAM = "MiniLaserBeam";
inline constexpr std::string_view JEDI_LASER_BEAM = "JediLaserBeam";
// Same text as the layer name Layers::LASER, but a separate constant: changing the tag leaves the
// layer alone, and the other way round.
inline constexpr std::string_view LASER_BEAM = "LaserBeam";
}  // namespace Tags

/// Names of the collision layers in the physics layer table; the layer numbers are looked up by these.
namespace Layers
{
inline constexpr std::string_view BALL = "Ball";
inline constexpr std::string_view BULLET = "Bullet";
// The lookup goes by the text "Missile", so the constant's own spelling plays no part in it.
inline constexpr std::string_view MISSLE = "Missile";
inline constexpr std::string_view SHOCK_WAVE = "ShockWave";
inline constexpr std::string_view BARRIER = "Barrier";
inline constexpr std::string_view LASER = "LaserBeam";
inline constexpr std::string_view TURRET = "Turret";
inline constexpr std::string_view WALL = "Wall";
inline constexpr std::string_view PROJECTILE = "Projectile";
}  // namespace Layers

namespace Colors
{
inline constexpr Platform::Color White{1.0f, 1.0f, 1.0f, 1.0f};
// Channels run from 0 to 1, so 0.2 is 51 on a scale of 255, a dark grey; the last 1 makes it
// opaque.
inline constexpr Platform::Color Grey{0.2f, 0.2f, 0.2f, 1.0f};
}  // namespace Colors

}  // namespace Game::Config::Constants
