#pragma once

#include "src/screens/bursts/CounterPulse.h"
#include "src/screens/level_end/ICurrencyBurstEffect.h"
#include "src/screens/popups/IRewardBurstEffect.h"

#include "src/core/data/InventoryType.h"
#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/WeakRef.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace Platform
{
class Camera;
class SceneObject;
class Transform;
}  // namespace Platform

namespace Kestrane::ObjectPooling
{
class SceneObjectPool;
}

namespace UI::Panels
{
class InventoryPanelController;
}

namespace Game::Fx
{

struct BurstEffectData;

/// Celebrates rewards with pictures that burst out of a point: scattered over the visible play field
/// (coins, diamonds, hearts, the freeze crystals) or streamed into the currency counters of the HUD, whose
/// icon swells as they land. Decoration only: whoever grants the reward credits the wallet.
///
/// Every picture comes from a pool made in Init and goes back at the end of its motion, so a burst
/// allocates nothing once the pools are warm. Motions are stepped here each frame: scatters on real time
/// (they keep going while play is paused), freeze stars and counter flights on game time. A flight looks
/// its counter up when it sets off and gives up (the picture goes back) as soon as the counter is gone.
class BurstEffectManager final : public Platform::Component,
                                 public Kestrane::InjectionFramework::IInitializable,
                                 public Kestrane::InjectionFramework::IInjectable,
                                 public UI::Popups::IRewardBurstEffect,
                                 public UI::Panels::ICurrencyBurstEffect
{
public:
    static constexpr const char* RootName = "BurstFxRoot";
    static constexpr int MaxScatterSprites = 75;  // per burst, whatever the amount
    static constexpr float FieldHalfWidth = 4.5f;

    // Tuning, set before Init.
    float coinAnimationDuration = 0.15f;  // game seconds of each of the two flight legs
    float inventoryImageRadius = 0.35f;   // world units right of the icon where flights end
    Platform::Vector3 coinDefaultScale{0.45f, 0.45f, 0.45f};

    BurstEffectManager();
    ~BurstEffectManager() override;

    void DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields) override;
    /// Creates the root and the pools from "Fx/BurstEffectData"; a missing asset or template is logged and
    /// the bursts that need it are skipped.
    void Init() override;
    void Update() override;
    void OnDestroy() override;

    /// `type` is Coin, Diamond or ExtraLife; any other type is logged and shows nothing. A coin burst of
    /// an amount shows coins of falling denominations that add up to at most that amount.
    void DoBurstEffect(Platform::Vector3 center, int numberToSpawn, Data::InventoryType type) override;
    void DoFreezeBurstEffect(Platform::Vector3 center, int numberToSpawn);
    /// Flies `count` pictures from `position` (its z is ignored) to the counter of `type`: Coin, Diamond or
    /// ExtraLife. With no such counter on show the flight is logged and skipped.
    void CoinsOrDiamondsToInventory(Data::InventoryType type, Platform::Vector3 position, int count) override;

    /// The face value of the next coin shown for an amount still to show.
    static int GetCoinType(int coinsEarned);
    /// The two positions' midpoint, its x moved by up to 1.5 either way.
    Platform::Vector3 RandomCenterPos(const Platform::Transform& start, const Platform::Transform& end);

    Platform::SceneObject* GetBurstFxRoot() const { return burstFxRoot.Get(); }
    /// Pictures on their way: scattered ones (freeze stars included) and ones flying to a counter.
    int ScatterCount() const { return static_cast<int>(scatters.size()); }
    int FlightCount() const { return static_cast<int>(flights.size()); }
    const CounterPulse& PulseOf(Data::InventoryType type) const;

private:
    struct Scatter
    {
        Platform::WeakRef<Platform::SceneObject> Sprite;
        Kestrane::ObjectPooling::SceneObjectPool* Pool = nullptr;
        Platform::Vector3 From;
        Platform::Vector3 To;
        Platform::Vector3 Scale;      // the size it shows at; shrinks from here
        Platform::Vector3 RestScale;  // the template's, restored before it goes back
        float Duration = 0.0f;
        float Hold = 0.0f;
        float Elapsed = 0.0f;
        bool OnGameTime = false;
    };
    struct Flight
    {
        Platform::WeakRef<Platform::SceneObject> Sprite;
        Kestrane::ObjectPooling::SceneObjectPool* Pool = nullptr;
        Platform::WeakRef<Platform::SceneObject> Icon;  // looked up when the wait is over
        Data::InventoryType Type = Data::InventoryType::None;
        std::uint32_t BurstId = 0;
        Platform::Vector3 Start;
        Platform::Vector3 Middle;
        Platform::Vector3 StartScale;
        Platform::Vector3 RestScale;
        float Wait = 0.0f;
        float Elapsed = 0.0f;
        bool HasSetOff = false;
        bool HasLanded = false;
    };

    void CreatePools(const BurstEffectData& data);
    void ScatterBurst(Platform::Vector3 center, int numberToSpawn, Kestrane::ObjectPooling::SceneObjectPool& pool, bool freezing);
    void AddFreezeStar(Platform::Vector3 center, Platform::Vector3 target, float duration, float hold, float r);
    Platform::SceneObject& Take(Kestrane::ObjectPooling::SceneObjectPool& pool, Platform::Vector3 position);
    /// False once the picture has finished and gone back.
    bool StepScatter(Scatter& scatter, float realSeconds, float gameSeconds);
    bool StepFlight(Flight& flight, float gameSeconds);
    bool SetOff(Flight& flight);
    void LogGoneCounter(const Flight& flight);
    void Land(const Flight& flight, Platform::SceneObject& icon);
    /// The icon of the counter a flight of `type` ends at, when the HUD shows it; null otherwise.
    Platform::SceneObject* FindCounterIcon(Data::InventoryType type) const;
    Kestrane::ObjectPooling::SceneObjectPool* PoolOf(Data::InventoryType type) const;
    /// Coin, Diamond and ExtraLife have a pulse; -1 for the rest.
    static int PulseIndexOf(Data::InventoryType type);
    void ReturnAll();
    static void Return(Platform::SceneObject& sprite, Kestrane::ObjectPooling::SceneObjectPool* pool, Platform::Vector3 restScale);
    Platform::Vector3 FlightEnd(const Platform::SceneObject& icon) const;

    // Injected; the camera and the HUD's controller outlive the scene's services.
    Platform::Camera* camera = nullptr;
    UI::Panels::InventoryPanelController* inventoryPanelController = nullptr;

    Platform::WeakRef<Platform::SceneObject> burstFxRoot;
    const BurstEffectData* data = nullptr;  // owned by the resource store
    std::map<Data::InventoryType, Kestrane::ObjectPooling::SceneObjectPool*> typeToPool;
    // Pools belong to the process-wide registry, which outlives every scene.
    Kestrane::ObjectPooling::SceneObjectPool* freezeFxPool = nullptr;
    Kestrane::ObjectPooling::SceneObjectPool* freezeStarsFxPool = nullptr;

    std::vector<Scatter> scatters;
    std::vector<Flight> flights;
    std::array<CounterPulse, 3> pulses;  // see PulseIndexOf
    CounterPulse noPulse;                // what PulseOf answers for a currency without a counter pulse
    std::uint32_t nextBurstId = 1;
    std::uint32_t lastSkipLoggedBurst = 0;
    // A stream of its own, so decorations never shift the draws of the game's rules.
    Platform::Random random;
    bool initialized = false;
};

}  // namespace Game::Fx
