/*
 * Keeps the game's tuning numbers, each with a default that stands until a visitor writes over it.
 * ConfigManager owns the object and hands out references to it, so a value changed here is seen by
 * every reader that looks again. Fields is the bridge to the content file: it offers each listed
 * member to a visitor under a text name, and a member missing from that list keeps its default.
 * The scene-object references take the other path, being filled in by running objects after start.
 */
#pragma once

#include "platform/core/SceneObject.h"
#include "platform/core/WeakRef.h"

#include <cstdint>
#include <string>

namespace Game::Config
{

/// The local tuning asset "Configs": values set in the content file, defaults here. Loaded once by
/// ConfigManager and shared by every reader.
class Configs final
{
public:
    float BULLET_COMPLETE_VERTICAL_MOVEMENT_AT_Y = 2.0f;  // world y where a bullet has finished its sideways move

    float DROP_SPEED_MULTIPLIER = 1.0f;
    float DROP_BOUNCINESS = 0.4f;
    float DROP_DRAG_X = 0.97f;
    float DROP_LIFETIME = 10.0f;  // seconds

    float SLOWMOTION_TIMESCALE = 0.65f;
    float SLOWMOTION_TRANSITION_DURATION = 0.5f;  // seconds
    float PAUSE_TRANSITION_DURATION = 0.1f;       // seconds

    std::int32_t MAX_FIRE_SPEED_UPGRADE = 197;
    std::int32_t MAX_FIRE_POWER_UPGRADE = 490;
    std::int32_t MAX_COIN_MULTIPLIER_UPGRADE = 490;
    std::int32_t MAX_OFFLINE_COIN_MULTIPLIER_UPGRADE = 490;

    // The shift is done on a 64-bit one because a plain int has too few bits for a shift by 60.
    // The result, 1152921504606846976, is an eighth of the type's range, so adding two amounts
    // that are both within the cap cannot overflow.
    std::int64_t MAX_COINS = std::int64_t{1} << 60;
    std::int64_t MAX_DIAMONDS = std::int64_t{1} << 60;
    std::int64_t MAX_EXTRALIFE = std::int64_t{1} << 60;

    std::int32_t UPGRADE_START_COST = 5;
    // The start, end and step values belong together: from 1.2 down to 1.08 is 0.12, which is
    // twelve steps of 0.01. Changing one of them alters the number of steps between the two ends.
    float UPGRADE_COST_MULTIPLIER_START = 1.2f;
    float UPGRADE_COST_MULTIPLIER_END = 1.08f;
    float UPGRADE_COST_MULTIPLIER_DECREASE_STEP = 0.01f;

    float COIN_MULTIPLER_TIME = 12.0f;
    float COIN_VALUE_STEP_PER_UPGRADE = 0.1f;

    float SECOND_CHANCE_GHOST_TIME = 5.0f;     // seconds
    float POWERUP_GHOST_TIME = 20.0f;          // seconds
    float POWERUP_SPLIT_BULLETS_TIME = 15.0f;  // seconds
    float POWERUP_FREEZE_TIME = 12.0f;         // seconds
    // A factor, not a speed: 0.025 is one fortieth.
    float POWERUP_FREEZE_BALL_SPEED_MULTIPLIER = 0.025f;

    std::int32_t MISSILE_UNLOCK_LEVEL = 10;
    float MISSILE_POWER_MULTIPLIER = 0.42f;

    std::int32_t BONUS_COINS_AFTER = 5;
    float BONUS_COINS_MULTIPLIER = 2.0f;

    std::int32_t FREECHEST_UNLOCK_LEVEL = 5;
    std::int32_t FREECHEST_MAX_BONUS_CHESTS = 1;
    float BOSS_CHEST_WHAIT_TIME = 2.0f;  // seconds

    // Fly-to targets of collected drops, set at run time by the currency panels and the charge bar when
    // they start; never part of the content file.
    Platform::WeakRef<Platform::SceneObject> COINS_INVENTORY_POSITION;
    // Like the other position references, this one is not passed to the visitor in Fields, since
    // it points at a live scene object and has no text form.
    Platform::WeakRef<Platform::SceneObject> DIAMONDS_INVENTORY_POSITION;
    Platform::WeakRef<Platform::SceneObject> CUPS_INVENTORY_POSITION;
    Platform::WeakRef<Platform::SceneObject> STARS_INVENTORY_POSITION;
    Platform::WeakRef<Platform::SceneObject> CHARGE_BAR_POSITION;

    bool SHOW_CHARGED_HIGHTLIGHT = true;
    bool CANNON_IMMUNITY = false;  // developer switch: balls never hurt the cannon
    bool ONE_KILL = false;         // developer switch: every hit destroys the ball

    /// Key of the interstitial counter in the key-value store.
    const std::string& INTERSTITIAL_PLAYER_PREFS_KEY() const { return _interstitialKey; }
    /// Key of the rewarded-video counter in the key-value store.
    const std::string& REWARDED_PLAYER_PREFS_KEY() const { return _rewardedKey; }

    // Self may be const or not, so one list serves a visitor that fills the object and one that
    // only reads it. The visitor must accept float, both integer widths, bool and std::string, and
    // it is taken by reference, so it has to be a named object and may gather state across the
    // calls.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit);

private:
    // The two keys are private with read-only getters, yet Fields can still pass them on because
    // it is a member. A different text points at a different entry of the store, so a count saved
    // under the old key would no longer be found.
    std::string _interstitialKey = "show_interstitial";
    std::string _rewardedKey = "show_rewarded";
};

template <class Self, class Visit>
void Configs::Fields(Self& self, Visit& visit)
{
    // Each text repeats the member's name letter for letter, unusual spellings included. Renaming
    // a member does not change its text, and the compiler does not compare the two, so a new
    // setting needs both the member and a line here.
    visit("BULLET_COMPLETE_VERTICAL_MOVEMENT_AT_Y", self.BULLET_COMPLETE_VERTICAL_MOVEMENT_AT_Y);
    visit("DROP_SPEED_MULTIPLIER", self.DROP_SPEED_MULTIPLIER);
    visit("DROP_BOUNCINESS", self.DROP_BOUNCINESS);
    visit("DROP_DRAG_X", self.DROP_DRAG_X);
    visit("DROP_LIFETIME", self.DROP_LIFETIME);
    visit("SLOWMOTION_TIMESCALE", self.SLOWMOTION_TIMESCALE);
    visit("SLOWMOTION_TRANSITION_DURATION", self.SLOWMOTION_TRANSITION_DURATION);
    visit("PAUSE_TRANSITION_DURATION", self.PAUSE_TRANSITION_DURATION);
    visit("MAX_FIRE_SPEED_UPGRADE", self.MAX_FIRE_SPEED_UPGRADE);
    visit("MAX_FIRE_POWER_UPGRADE", self.MAX_FIRE_POWER_UPGRADE);
    visit("MAX_COIN_MULTIPLIER_UPGRADE", self.MAX_COIN_MULTIPLIER_UPGRADE);
    visit("MAX_OFFLINE_COIN_MULTIPLIER_UPGRADE", self.MAX_OFFLINE_COIN_MULTIPLIER_UPGRADE);
    visit("MAX_COINS", self.MAX_COINS);
    visit("MAX_DIAMONDS", self.MAX_DIAMONDS);
    visit("MAX_EXTRALIFE", self.MAX_EXTRALIFE);
    visit("UPGRADE_START_COST", self.UPGRADE_START_COST);
    visit("UPGRADE_COST_MULTIPLIER_START", self.UPGRADE_COST_MULTIPLIER_START);
    visit("UPGRADE_COST_MULTIPLIER_END", self.UPGRADE_COST_MULTIPLIER_END);
    visit("UPGRADE_COST_MULTIPLIER_DECREASE_STEP", self.UPGRADE_COST_MULTIPLIER_DECREASE_STEP);
    visit("COIN_MULTIPLER_TIME", self.COIN_MULTIPLER_TIME);
    visit("COIN_VALUE_STEP_PER_UPGRADE", self.COIN_VALUE_STEP_PER_UPGRADE);
    visit("SECOND_CHANCE_GHOST_TIME", self.SECOND_CHANCE_GHOST_TIME);
    visit("POWERUP_GHOST_TIME", self.POWERUP_GHOST_TIME);
    visit("POWERUP_SPLIT_BULLETS_TIME", self.POWERUP_SPLIT_BULLETS_TIME);
    visit("POWERUP_FREEZE_TIME", self.POWERUP_FREEZE_TIME);
    visit("POWERUP_FREEZE_BALL_SPEED_MULTIPLIER", self.POWERUP_FREEZE_BALL_SPEED_MULTIPLIER);
    visit("MISSILE_UNLOCK_LEVEL", self.MISSILE_UNLOCK_LEVEL);
    visit("MISSILE_POWER_MULTIPLIER", self.MISSILE_POWER_MULTIPLIER);
    visit("BONUS_COINS_AFTER", self.BONUS_COINS_AFTER);
    visit("BONUS_COINS_MULTIPLIER", self.BONUS_COINS_MULTIPLIER);
    visit("FREECHEST_UNLOCK_LEVEL", self.FREECHEST_UNLOCK_LEVEL);
    visit("FREECHEST_MAX_BONUS_CHESTS", self.FREECHEST_MAX_BONUS_CHESTS);
    visit("BOSS_CHEST_WHAIT_TIME", self.BOSS_CHEST_WHAIT_TIME);
    visit("_interstitialKey", self._interstitialKey);
    visit("_rewardedKey", self._rewardedKey);
    visit("SHOW_CHARGED_HIGHTLIGHT", self.SHOW_CHARGED_HIGHTLIGHT);
    // Both developer switches are visited like ordinary settings, so content can turn them on
    // without a code change.
    visit("CANNON_IMMUNITY", self.CANNON_IMMUNITY);
    visit("ONE_KILL", self.ONE_KILL);
}

}  // namespace Game::Config
