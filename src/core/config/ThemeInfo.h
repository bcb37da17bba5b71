#pragma once

#include "platform/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game
{

/// The look of the play field for one theme, as its content asset gives it. Templates are resource paths
/// of the store's templates; the pools of balls, bullets and effects are built from them. The manager keeps
/// each loaded asset for its whole life, so pointers to one (a ball keeps the theme it was made with) stay
/// valid across theme changes.
class ThemeInfo
{
public:
    std::string EnvironmentTemplate;  // created at the origin when the theme applies
    std::string BulletTemplate;
    std::string BulletBoostedTemplate;
    std::string BallTemplate;
    std::string PowerUpBallTemplate;
    // From the strongest ball (1) to the weakest (5).
    Platform::Color BallColorStep1;
    Platform::Color BallColorStep2;
    Platform::Color BallColorStep3;
    Platform::Color BallColorStep4;
    Platform::Color BallColorStep5;
    std::string OrbBurstFxTemplate;
    std::string OrbBurstX2FxTemplate;
    std::string OrbBurstX3FxTemplate;
    std::string OrbBurstX4FxTemplate;
    std::string BallGroundHitFxTemplate;
    std::string BulletHitFxTemplate;
    std::string BulletHitBoss1FxTemplate;
    std::string BulletHitBoss2FxTemplate;
    std::string BulletHitBoss3FxTemplate;
    std::string MissileHitFxTemplate;
    std::string MissileHitX2FxTemplate;
    std::string MissileHitX3FxTemplate;
    std::string MissileHitX4FxTemplate;
    std::string WordingFxTemplate;
    std::string FloaterFxTemplate;
    std::string UIUpgradeParticle;
    std::string CannonUpgradeParticle;
    std::string BossDestroyParticle;
    bool IsSwipeToStartWhiteText = false;  // start prompt and end screens: white text, else the grey one
    bool IsScoreWhiteText = false;
    std::string ReleaseWordingFxTemplate;
    std::string ChargedFxTemplate;
    std::string ChargedFullScreenFxTemplate;
    std::string CannonDestroyFxTemplate;
    std::vector<Platform::Color> ColorsForRandomFx;
    // The environment's own colours: a sky gradient from top to bottom of the screen and the floor the balls
    // bounce on. The environment paints itself with them on ChangeThemeSignal, which follows its creation.
    Platform::Color BackgroundTopColor;
    Platform::Color BackgroundBottomColor;
    Platform::Color GroundColor;

    /// The asset's JSON text over the defaults; colours are "#RRGGBB" or "#RRGGBBAA", unknown keys (such as
    /// "_comment") are ignored. All or nothing: on failure `info` is unchanged and `error` names the field.
    static bool FromText(std::string_view text, ThemeInfo& info, std::string& error);

    // Not named Fields: colours have no saved form in the storage layer, so the generic record reader must
    // not take this class for one of its records.
    template <class Self, class Visit>
    static void ContentFields(Self& self, Visit& visit)
    {
        visit("EnvironmentTemplate", self.EnvironmentTemplate);
        visit("BulletTemplate", self.BulletTemplate);
        visit("BulletBoostedTemplate", self.BulletBoostedTemplate);
        visit("BallTemplate", self.BallTemplate);
        visit("PowerUpBallTemplate", self.PowerUpBallTemplate);
        visit("BallColorStep1", self.BallColorStep1);
        visit("BallColorStep2", self.BallColorStep2);
        visit("BallColorStep3", self.BallColorStep3);
        visit("BallColorStep4", self.BallColorStep4);
        visit("BallColorStep5", self.BallColorStep5);
        visit("OrbBurstFxTemplate", self.OrbBurstFxTemplate);
        visit("OrbBurstX2FxTemplate", self.OrbBurstX2FxTemplate);
        visit("OrbBurstX3FxTemplate", self.OrbBurstX3FxTemplate);
        visit("OrbBurstX4FxTemplate", self.OrbBurstX4FxTemplate);
        visit("BallGroundHitFxTemplate", self.BallGroundHitFxTemplate);
        visit("BulletHitFxTemplate", self.BulletHitFxTemplate);
        visit("BulletHitBoss1FxTemplate", self.BulletHitBoss1FxTemplate);
        visit("BulletHitBoss2FxTemplate", self.BulletHitBoss2FxTemplate);
        visit("BulletHitBoss3FxTemplate", self.BulletHitBoss3FxTemplate);
        visit("MissileHitFxTemplate", self.MissileHitFxTemplate);
        visit("MissileHitX2FxTemplate", self.MissileHitX2FxTemplate);
        visit("MissileHitX3FxTemplate", self.MissileHitX3FxTemplate);
        visit("MissileHitX4FxTemplate", self.MissileHitX4FxTemplate);
        visit("WordingFxTemplate", self.WordingFxTemplate);
        visit("FloaterFxTemplate", self.FloaterFxTemplate);
        visit("UIUpgradeParticle", self.UIUpgradeParticle);
        visit("CannonUpgradeParticle", self.CannonUpgradeParticle);
        visit("BossDestroyParticle", self.BossDestroyParticle);
        visit("IsSwipeToStartWhiteText", self.IsSwipeToStartWhiteText);
        visit("IsScoreWhiteText", self.IsScoreWhiteText);
        visit("ReleaseWordingFxTemplate", self.ReleaseWordingFxTemplate);
        visit("ChargedFxTemplate", self.ChargedFxTemplate);
        visit("ChargedFullScreenFxTemplate", self.ChargedFullScreenFxTemplate);
        visit("CannonDestroyFxTemplate", self.CannonDestroyFxTemplate);
        visit("ColorsForRandomFx", self.ColorsForRandomFx);
        visit("BackgroundTopColor", self.BackgroundTopColor);
        visit("BackgroundBottomColor", self.BackgroundBottomColor);
        visit("GroundColor", self.GroundColor);
    }
};

}  // namespace Game
