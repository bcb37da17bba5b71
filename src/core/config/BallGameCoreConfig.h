/*
 * Holds tuning numbers with their built-in defaults and lists them for a visitor, which can read
 * or overwrite them without knowing the class. Fields is that list: it hands over a long name, the
 * member itself and a short key, in declaration order. The members and the list have to be kept in
 * step by hand.
 */
#pragma once

#include "src/core/config/RemoteConfigs.h"

#include <cstdint>

namespace Game::Config
{

/// Ball bounce and motion, power-up balls, spawn intervals and the growth rules of ball values.
class BallGameCoreConfig final : public RemoteConfigs
{
public:
    // The initialisers are the values in force for as long as no visitor or other code writes the
    // field.
    float BallJumpHeightMultiplier = 0.59f;
    float BarrierJumpHeightMultiplier = 0.47f;
    // The four bounces rise in even steps of 2.3 per size, from 18.0 through 20.3 and 22.6 to
    // 24.9, so changing one alone breaks the even spacing.
    float SmallBallBounce = 18.0f;       // size 0 and power-up balls
    float MediumBallBounce = 20.3f;      // size 1
    float BigBallBounce = 22.6f;         // size 2
    float ExtraBigBallBounce = 24.9f;    // size 3
    float BallSpeedMultiplier = 1.1225f;
    float InitialBallForce = 1.935f;
    std::int32_t PowerUpStartChance = 14;
    std::int32_t PowerUpMinChance = 22;
    std::int32_t PowerUpHealthMultiplier = 3;
    std::int32_t PowerUpMinLevelToSpawn = 2;
    // The two bounds are separate fields and nothing here compares them, so weigh a new minimum
    // against the current maximum, 5.0 by default.
    float SpawnTimerMin = 2.5f;  // seconds of game time
    float SpawnTimerMax = 5.0f;  // seconds of game time
    float InitialDpsMultiplier = 0.28f;
    float BallCountMultiplier = 0.18f;
    std::int32_t ScoreLevelNumberMultiplier = 10;
    std::int32_t DividerNumber = 3;
    std::int32_t DividerMultiplier = 4;
    std::int32_t LastBallDividerMultiplier = 4;
    float SplitXValue = 1.0f;
    float SplitYValue = 2.2f;
    float NonLinearGrowthMultiplier = 0.2f;
    float InitialPlayerPowerBase = 0.25f;
    float DpsPlayerMultiplier = 0.0138f;
    float FinalCapacityGrowthDivider = 10.5f;
    float LinearGrowthMultiplier = 6.0f;
    float SetNonLinearThreshold = 12.0f;

    // Self is deduced from the argument: a const record gives the visitor const references, a
    // mutable one gives references it can write through. The visitor must accept both float and
    // std::int32_t members. A new member stays invisible to visitors until it has a line here.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        // The visitor sees the strings, not the C++ identifiers, so renaming a member leaves both
        // of its keys as they were, and changing a string changes what the visitor is told.
        visit("BallJumpHeightMultiplier", self.BallJumpHeightMultiplier, "A");
        visit("BarrierJumpHeightMultiplier", self.BarrierJumpHeightMultiplier, "B");
        visit("SmallBallBounce", self.SmallBallBounce, "C");
        visit("MediumBallBounce", self.MediumBallBounce, "D");
        visit("BigBallBounce", self.BigBallBounce, "E");
        visit("ExtraBigBallBounce", self.ExtraBigBallBounce, "F");
        visit("BallSpeedMultiplier", self.BallSpeedMultiplier, "G");
        visit("InitialBallForce", self.InitialBallForce, "H");
        visit("PowerUpStartChance", self.PowerUpStartChance, "I");
        visit("PowerUpMinChance", self.PowerUpMinChance, "J");
        visit("PowerUpHealthMultiplier", self.PowerUpHealthMultiplier, "K");
        visit("PowerUpMinLevelToSpawn", self.PowerUpMinLevelToSpawn, "L");
        visit("SpawnTimerMin", self.SpawnTimerMin, "M");
        visit("SpawnTimerMax", self.SpawnTimerMax, "N");
        visit("InitialDpsMultiplier", self.InitialDpsMultiplier, "O");
        visit("BallCountMultiplier", self.BallCountMultiplier, "P");
        visit("ScoreLevelNumberMultiplier", self.ScoreLevelNumberMultiplier, "Q");
        visit("DividerNumber", self.DividerNumber, "R");
        visit("DividerMultiplier", self.DividerMultiplier, "S");
        visit("LastBallDividerMultiplier", self.LastBallDividerMultiplier, "T");
        visit("SplitXValue", self.SplitXValue, "U");
        visit("SplitYValue", self.SplitYValue, "V");
        visit("NonLinearGrowthMultiplier", self.NonLinearGrowthMultiplier, "W");
        visit("InitialPlayerPowerBase", self.InitialPlayerPowerBase, "X");
        visit("DpsPlayerMultiplier", self.DpsPlayerMultiplier, "Y");
        visit("FinalCapacityGrowthDivider", self.FinalCapacityGrowthDivider, "Z");
        // After Z the short keys go on with two letters, so the next free one is AC; each has to
        // stay unique within this record for a visitor that goes by short key to tell the fields
        // apart.
        visit("LinearGrowthMultiplier", self.LinearGrowthMultiplier, "AA");
        visit("SetNonLinearThreshold", self.SetNonLinearThreshold, "AB");
    }
};

}  // namespace Game::Config
