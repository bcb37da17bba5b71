#pragma once

#include "src/playfield/effects/FxPoolId.h"
#include "src/playfield/spawn/IBossDestroyFx.h"

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/signals/SignalScope.h"
#include "src/frameworks/util/MulticastEvent.h"

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"
#include "platform/core/WeakRef.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class SceneObject;
class Transform;
}  // namespace Platform
namespace Kestrane::SignalHub
{
class SignalHub;
}
namespace Kestrane::ObjectPooling
{
class SceneObjectPool;
}
namespace Game
{
class ICurrentTheme;
class Missile;
class ThemeInfo;
}  // namespace Game
namespace Game::Ball
{
class BallModel;
}
namespace Game::Bullets
{
struct BulletHitInfo;
}
namespace Game::Drops
{
class ADrop;
}
namespace Game::GameStates
{
class GameStateManager;
enum class GameState : int;
}  // namespace Game::GameStates
namespace Game::Items::Ability
{
class IAbilityUseCount;
}
namespace Game::Levels
{
class LevelManager;
}
namespace Game::Utils
{
class FxObject;
class FxObjectPool;
class GameTime;
}  // namespace Game::Utils

namespace Game::Fx
{

/// Plays the visual effects of play: ball bursts, bounces, bullet and missile hits, pick-up texts, praise
/// words, the charge effects and the boss and cannon explosions. Every effect comes from a pool built from
/// the current theme's templates when the manager starts and again on every theme change. A rebuild
/// disposes the old pools, but effects out at that moment stay valid and are destroyed when they come
/// back, so nothing is touched after it is freed. The pools are disposed with the manager.
///
/// A template path the store does not know leaves its pool out, with a warning; its effect is then not shown.
class FxManager final : public Platform::Component,
                        public Kestrane::InjectionFramework::IInjectable,
                        public Kestrane::InjectionFramework::IInitializable,
                        public Spawn::IBossDestroyFx
{
public:
    static constexpr std::size_t FxPoolCount = 13;
    static constexpr std::size_t ObjectPoolCount = 9;
    static constexpr float StartWordingChance = 25.0f;  // percent, at every level start
    static constexpr float MaxWordingChance = 50.0f;
    static constexpr float WordingChancePerSecond = 2.0f;
    static constexpr double MinSecondsBetweenWordings = 0.5;  // game clock
    static constexpr float SimilarHitSeconds = 0.2f;
    static constexpr float SimilarHitDistance = 0.2f;
    static constexpr Platform::Vector3 chargedEffectPosition{0.0f, 0.5f, 0.0f};
    static constexpr Platform::Vector3 releaseEffectPosition{0.0f, 2.6f, 0.0f};

    FxManager();
    ~FxManager() override;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    /// Builds the pools and subscribes to the signals of play.
    void Init() override;
    void Update() override;
    void OnDestroy() override;

    // Called by the spawner, the cannon's explosion and the ability charge.
    void DestroyBossFx(Platform::Vector3 position) override;
    void ShowCannonDestroyFx(Platform::Vector3 position);
    void ShowChargedFullScreenEffect();
    void HideChargeEffect();
    void HideReleaseEffect();
    void HideChargedFullScreenEffect();
    /// A ground-hit effect at exactly `position`.
    void CreateBallGroundHitFx(Platform::Vector3 position);

    /// Null when the pool is missing.
    Utils::FxObject* CreateOrbBurstFx(Platform::Vector3 position, std::int32_t ballLevel);
    Utils::FxObject* CreateMissileHitFx(Platform::Vector3 position, std::int32_t ballLevel);
    void CreateWordingFx(Platform::Vector3 position);
    void CreateFloaterFx(Platform::Vector3 position, std::string_view text);
    /// Hands the theme's random colours to the effect's colour randomiser, if it has one, which picks one.
    void RandomizeFxColorIfNeeded(Platform::SceneObject& effect) const;
    /// The main camera's half extents (width, height) in world units; zero without a camera.
    Platform::Vector2 GetCameraBoundary() const;

    // Handlers of the signals, public so the play field's tests can drive them one at a time.
    void OnGameStateChanged(GameStates::GameState previous, GameStates::GameState next);
    void OnThemeChanged();
    void OnBallDestroyed(Platform::Vector3 position, Ball::BallModel* ball);
    void OnBallGroundHit(Platform::Vector3 position, Ball::BallModel* ball);
    void OnBallGroundBlock(Platform::Vector3 position, Ball::BallModel* ball);
    void OnBulletHit(const Bullets::BulletHitInfo& info);
    void OnMissileHit(Missile* missile, Ball::BallModel* ball);
    void OnDropCollected(Drops::ADrop* drop);
    void ShowMissileUpgrade(Platform::Vector3 position);
    void ShowMissileUpgradeUI(Platform::Vector3 position);
    void ShowChargeEffect(Platform::Transform* root);
    void ShowReleaseEffect(Platform::Transform* root);

    float GetWordingChance() const { return wordingChance; }
    double GetLastShownWordingTime() const { return lastShownWordingTime; }
    /// Null while the pool is missing; the pool is replaced by every theme change.
    Utils::FxObjectPool* GetFxPool(FxPoolId id) const { return fxPools[static_cast<std::size_t>(id)]; }
    Kestrane::ObjectPooling::SceneObjectPool* GetObjectPool(ObjectPoolId id) const
    {
        return objectPools[static_cast<std::size_t>(id)];
    }
    Platform::SceneObject* GetShownChargeEffect() const { return chargeEffect.Get(); }
    Platform::SceneObject* GetShownReleaseEffect() const { return releaseEffect.Get(); }
    Platform::SceneObject* GetShownFullScreenEffect() const { return fullScreenEffect.Get(); }

    /// The boss-hit pool for a level number: 5, 10, 15, 20 give boss-hit pools 1, 2, 3, 1.
    static FxPoolId BossHitPoolOfLevel(std::int32_t levelNumber);
    static FxPoolId OrbBurstPoolOfLevel(std::int32_t ballLevel);
    static FxPoolId MissileHitPoolOfLevel(std::int32_t ballLevel);
    /// The floating text of a collected drop into `text`; false when the drop shows none.
    static bool FloaterTextOf(const Drops::ADrop& drop, std::string& text);
    /// The turn about z (degrees) of a hit effect: the slope's arctangent of the ball-from-hit direction,
    /// within -90..90; 0 for a hit at the ball's centre.
    static float HitRotationDegrees(Platform::Vector3 ballPosition, Platform::Vector3 hitPosition);

private:
    void CreateFxPools();
    void DisposePools();
    void ListenToSignals();
    Utils::FxObject* PopFx(FxPoolId id, Platform::Vector3 position);
    Platform::SceneObject* PopObject(ObjectPoolId id, Platform::Vector3 position, Platform::SceneObject* parent = nullptr);
    void ShowHitFx(const Bullets::BulletHitInfo& info, FxPoolId pool, bool tintWithBall);
    void TryShowWording(Platform::Vector3 position);
    void HideObject(Platform::WeakRef<Platform::SceneObject>& shown);
    static void PushBack(Platform::SceneObject& effect);
    Platform::Routine Blink();

    // Injected; the scene's services outlive this component.
    Kestrane::SignalHub::SignalHub* signalHub = nullptr;
    ICurrentTheme* themeManager = nullptr;
    GameStates::GameStateManager* gameStateManager = nullptr;
    Utils::GameTime* gameTime = nullptr;
    Levels::LevelManager* levelManager = nullptr;
    Items::Ability::IAbilityUseCount* abilityManager = nullptr;  // optional: no abilities, no count

    float wordingChance = 0.0f;          // percent
    double lastShownWordingTime = 0.0;   // GameTime timestamp of the last praise word

    // The registries own the pools, disposed ones too; these are the current theme's.
    std::array<Utils::FxObjectPool*, FxPoolCount> fxPools{};
    std::array<Kestrane::ObjectPooling::SceneObjectPool*, ObjectPoolCount> objectPools{};
    std::array<Utils::MulticastEvent<Utils::FxObject&>::Token, FxPoolCount> createdListeners{};
    std::vector<Platform::Color> randomColors;  // the theme's ColorsForRandomFx, as the pools were built

    // Weak: the charge and release effects ride on the cannon, which may be rebuilt (and destroyed) under them.
    Platform::WeakRef<Platform::SceneObject> chargeEffect;
    Platform::WeakRef<Platform::SceneObject> releaseEffect;
    Platform::WeakRef<Platform::SceneObject> fullScreenEffect;
    Platform::RoutineHandle blinkRoutine;
    std::string floaterText;  // reused, so a pick-up text allocates nothing once grown

    Kestrane::SignalHub::SignalScope listeners;  // last: released first
};

}  // namespace Game::Fx
