/*
 * Shows reward bursts as pooled pictures: scatters that spread over the field and shrink away, and
 * flights that carry coins, diamonds and hearts to their counters. Init has to come first, because
 * it makes the root object and the pools; until then a burst request finds no pool and is skipped
 * with a warning. Requests only append entries to two lists, and Update moves those entries on and
 * drops the finished ones. Landed flights kick the pulse of their counter, which Update steps as
 * well. A picture's own scale is stored when it is taken and restored when it goes back, since the
 * pools outlive the bursts.
 */
#include "src/screens/bursts/BurstEffectManager.h"

#include "src/screens/bursts/BurstEffectData.h"
#include "src/screens/hud/BaseInventoryHudPanel.h"
#include "src/screens/hud/BaseInventoryTypePanel.h"
#include "src/screens/hud/InventoryPanelController.h"

#include "src/playfield/drops/CoinView.h"

#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/pooling/SceneObjectPool.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/tween/Easing.h"

#include <algorithm>
#include <string>

namespace Game::Fx
{
namespace
{

using Data::InventoryType;
using Kestrane::ObjectPooling::SceneObjectPool;

// Pictures made ahead, so the first bursts of a session do not build objects during play.
constexpr int FreezeAllocateCount = 10;
constexpr int FreezeStarsAllocateCount = 10;
constexpr int CoinAllocateCount = 70;
constexpr int DiamondAllocateCount = 30;
constexpr int HeartAllocateCount = 15;
// Room for two full bursts and a reward flight at once before the lists ever grow.
constexpr std::size_t ScatterCapacity = 2 * BurstEffectManager::MaxScatterSprites + 50;
constexpr std::size_t FlightCapacity = 64;

// A scattered picture travels, holds and then shrinks, so with these ranges it lives from 0.15 +
// 0.4 + 0.25 = 0.8 to 0.35 + 0.7 + 0.25 = 1.3 seconds.
constexpr float ScatterMinSeconds = 0.15f;
constexpr float ScatterMaxSeconds = 0.35f;
constexpr float HoldMinSeconds = 0.4f;
constexpr float HoldMaxSeconds = 0.7f;
constexpr float ShrinkSeconds = 0.25f;
constexpr int MinTiltDegrees = -45;
constexpr int MaxTiltDegrees = 45;  // exclusive
// Added to the x and y scale, not multiplied: a crystal resting at 1 is shown between 0.5 and 1.5.
constexpr float FreezeScaleSpread = 0.5f;
constexpr float FreezeStarsReach = 0.5f;  // of the crystal's target coordinates
// Each picture of a flight draws its own wait, so they leave one after another instead of as one
// stack.
constexpr float FlightMinWait = 0.1f;
constexpr float FlightMaxWait = 0.5f;
// World units to either side of the halfway point.
constexpr float CenterSpread = 1.5f;
constexpr float LandingGrowth = 1.4f;
constexpr float LandingGrowSeconds = 0.1f;
constexpr float LandingVanishSeconds = 0.1f;
constexpr float FallbackHalfHeight = 5.0f;

// For log text only. A value that matches no case ends at "unknown".
const char* NameOf(InventoryType type)
{
    switch (type)
    {
        case InventoryType::None:
            return "None";
        case InventoryType::Coin:
            return "Coin";
        case InventoryType::Diamond:
            return "Diamond";
        case InventoryType::ExtraLife:
            return "ExtraLife";
        case InventoryType::Skipits:
            return "Skipits";
        case InventoryType::Cup:
            return "Cup";
        case InventoryType::Star:
            return "Star";
        case InventoryType::PiggyCoin:
            return "PiggyCoin";
    }
    return "unknown";
}

/// The template's pool, made on first use; later scenes find it in the registry and top it up.
SceneObjectPool* PoolFor(const Platform::Template* source, int count)
{
    if (source == nullptr)
        return nullptr;
    SceneObjectPool* pool = SceneObjectPool::GetPoolOfTemplate(*source);
    if (pool == nullptr)
        pool = &SceneObjectPool::CreatePool(*source);
    // Asks only for the shortfall: with 25 coins already pooled and 70 wanted, the call is for 45.
    pool->Allocate(count - static_cast<int>(pool->GetPooledCount()));
    return pool;
}

}  // namespace

BurstEffectManager::BurstEffectManager() = default;
BurstEffectManager::~BurstEffectManager() = default;

void BurstEffectManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    // Both are checked for null where they are used: without a camera the scatter area falls back
    // to a fixed height around y = 0, and without the panel controller no picture flies.
    fields.Inject(camera).Inject(inventoryPanelController);
}

void BurstEffectManager::Init()
{
    // The flag is set only at the very end, so a call that found no scene can be repeated later.
    if (initialized)
        return;
    random.Reseed(GetInstanceId());
    Platform::Runtime& runtime = Platform::Runtime::Current();
    Platform::Scene* scene = GetSceneObject().GetScene();
    if (scene == nullptr)
        scene = runtime.Scenes().GetActiveScene();
    if (scene == nullptr)
    {
        Platform::Log::Error("[BurstEffectManager] no scene to hold the bursts; reward bursts are off");
        return;
    }
    // Parent handed to the pool for each picture taken; OnDestroy removes it.
    burstFxRoot = &scene->CreateObject(RootName);

    data = runtime.GetResources().LoadAsset<BurstEffectData>(std::string(BurstEffectData::ResourcePath));
    if (data != nullptr)
        CreatePools(*data);
    else
        Platform::Log::Error("[BurstEffectManager] no burst data at \"" + std::string(BurstEffectData::ResourcePath) +
                             "\"; reward bursts are off");
    scatters.reserve(ScatterCapacity);
    flights.reserve(FlightCapacity);
    // Set even when the burst data is missing: the load is not tried again, and each request then
    // stops at its missing pool.
    initialized = true;
}

void BurstEffectManager::CreatePools(const BurstEffectData& source)
{
    // Missing freeze pictures are not reported here. DoFreezeBurstEffect warns when it is asked
    // for a burst, and missing stars are just left out of it.
    freezeFxPool = PoolFor(source.FreezeTemplate, FreezeAllocateCount);
    freezeStarsFxPool = PoolFor(source.FreezeStarsTemplate, FreezeStarsAllocateCount);
    const std::pair<InventoryType, SceneObjectPool*> pools[] = {
        {InventoryType::Coin, PoolFor(source.CoinTemplate, CoinAllocateCount)},
        {InventoryType::Diamond, PoolFor(source.DiamondTemplate, DiamondAllocateCount)},
        {InventoryType::ExtraLife, PoolFor(source.HeartTemplate, HeartAllocateCount)},
    };
    for (const auto& [type, pool] : pools)
    {
        // Only real pools enter the map, so a null from PoolOf covers both a type that has no
        // burst and a template that is missing.
        if (pool != nullptr)
            typeToPool[type] = pool;
        else
            Platform::Log::Error(std::string("[BurstEffectManager] the burst data has no ") + NameOf(type) +
                                 " template; those bursts are skipped");
    }
}

void BurstEffectManager::Update()
{
    if (!initialized)
        return;
    const Platform::Clock& clock = Platform::Runtime::Current().GetClock();
    // Scatters and counter pulses run on real time and go on while game time stands still; flights
    // and freeze stars use game time and stop with it.
    const float realSeconds = clock.UnscaledDeltaTime();
    const float gameSeconds = clock.DeltaTime();
    // Each step removes only its own entry (by returning false); nothing else touches the lists meanwhile.
    std::erase_if(scatters, [&](Scatter& scatter) { return !StepScatter(scatter, realSeconds, gameSeconds); });
    // Flights step before the pulses, so a counter kicked by a landing gets its first pulse step
    // in the same frame.
    std::erase_if(flights, [&](Flight& flight) { return !StepFlight(flight, gameSeconds); });
    for (CounterPulse& pulse : pulses)
        pulse.Step(realSeconds);
}

void BurstEffectManager::OnDestroy()
{
    // The pictures were taken with the root as their parent, so they go back to their pools before
    // the root is destroyed.
    ReturnAll();
    if (Platform::SceneObject* root = burstFxRoot.Get())
        Platform::Runtime::Current().Destroy(*root);
    // Stops Update and lets Init run again.
    initialized = false;
}

void BurstEffectManager::DoBurstEffect(Platform::Vector3 center, int numberToSpawn, InventoryType type)
{
    SceneObjectPool* pool = PoolOf(type);
    if (pool == nullptr)
    {
        Platform::Log::Warning(std::string("[BurstEffectManager] no burst for ") + NameOf(type) + "; skipped");
        return;
    }
    ScatterBurst(center, numberToSpawn, *pool, false);
}

void BurstEffectManager::DoFreezeBurstEffect(Platform::Vector3 center, int numberToSpawn)
{
    if (freezeFxPool == nullptr)
    {
        Platform::Log::Warning("[BurstEffectManager] no freeze burst pictures; skipped");
        return;
    }
    ScatterBurst(center, numberToSpawn, *freezeFxPool, true);
}

int BurstEffectManager::GetCoinType(int coinsEarned)
{
    struct Step
    {
        int From;
        int Denomination;
    };
    // The first threshold reached wins, so the rows must stay in falling order of From. 1200 skips
    // 3000 and gives 250; 30 gives 5; 9 reaches no row and gives 1.
    static constexpr Step Steps[] = {{3000, 1000}, {1000, 250}, {500, 100}, {250, 50}, {100, 10}, {25, 5}, {10, 2}};
    for (const Step& step : Steps)
        if (coinsEarned >= step.From)
            return step.Denomination;
    return 1;
}

Platform::Vector3 BurstEffectManager::RandomCenterPos(const Platform::Transform& start, const Platform::Transform& end)
{
    // With ends at x = 0 and x = 4 the middle is 2, and the shift puts the result between 0.5 and
    // 3.5; y stays exactly halfway.
    Platform::Vector3 center = Platform::Vector3::Lerp(start.GetPosition(), end.GetPosition(), 0.5f);
    center.x += random.FloatBetween(-CenterSpread, CenterSpread);
    return center;
}

const CounterPulse& BurstEffectManager::PulseOf(InventoryType type) const
{
    const int index = PulseIndexOf(type);
    // A type without a counter gets the shared idle pulse, so callers always receive a valid
    // reference.
    return index >= 0 ? pulses[static_cast<std::size_t>(index)] : noPulse;
}

void BurstEffectManager::ScatterBurst(Platform::Vector3 center, int numberToSpawn, SceneObjectPool& pool, bool freezing)
{
    if (numberToSpawn <= 0)
        return;
    // The visible play field: the whole width, the camera's view from bottom to top.
    const float cameraY = camera != nullptr ? camera->GetTransform().GetPosition().y : 0.0f;
    // The orthographic size is half the height of the view: a camera at y = 2 with size 5 gives
    // targets from -3 to 7.
    const float halfHeight = camera != nullptr ? camera->GetOrthographicSize() : FallbackHalfHeight;
    // For pictures without a CoinView this stays at numberToSpawn and is simply the number of
    // pictures. For coins it is the amount not yet shown, and falls with each denomination.
    int left = numberToSpawn;
    // The end test sits at the bottom, so a request above zero shows at least one picture.
    for (int i = 0;; ++i)
    {
        const float duration = random.FloatBetween(ScatterMinSeconds, ScatterMaxSeconds);
        const float hold = random.FloatBetween(HoldMinSeconds, HoldMaxSeconds);
        Platform::SceneObject& sprite = Take(pool, center);
        const Platform::Vector3 target{random.FloatBetween(-FieldHalfWidth, FieldHalfWidth),
                                       random.FloatBetween(cameraY - halfHeight, cameraY + halfHeight), 0.0f};
        Platform::Transform& transform = sprite.GetTransform();
        // Read before any change, because this is the scale Return puts back; otherwise the next
        // burst would start from a resized picture.
        const Platform::Vector3 restScale = transform.GetLocalScale();
        Platform::Vector3 scale = restScale;
        if (freezing)
        {
            const float r = random.FloatBetween(-FreezeScaleSpread, FreezeScaleSpread);
            // Every second crystal brings a star, starting with the first: 5 crystals get 3 stars.
            // The star shares the crystal's times and r, so both change size by the same amount.
            if (i % 2 == 0)
                AddFreezeStar(center, target, duration, hold, r);
            scale += {r, r, 0.0f};
        }
        else
        {
            // The upper end is exclusive, so the tilt runs from -45 to 44 whole degrees. Crystals
            // stay upright.
            const int tilt = random.IntBetween(MinTiltDegrees, MaxTiltDegrees);
            transform.SetLocalRotation(Platform::Quaternion::Euler({0.0f, 0.0f, static_cast<float>(tilt)}));
        }
        if (Drops::CoinView* view = sprite.GetComponentInChildren<Drops::CoinView>(true))
        {
            // The amount still left picks the coin: with 30 left the first coin shows 5, with 25
            // the second also shows 5, and with 20 the third shows 2.
            const int denomination = GetCoinType(left);
            view->Init(denomination);
            left -= denomination;
        }
        transform.SetLocalScale(scale);
        scatters.push_back(Scatter{.Sprite = &sprite, .Pool = &pool, .From = center, .To = target, .Scale = scale,
                                   .RestScale = restScale, .Duration = duration, .Hold = hold});
        // Five diamonds stop at i = 4. MaxScatterSprites caps larger requests; freeze stars come
        // on top of that cap.
        if (i >= MaxScatterSprites - 1 || i + 1 >= left)
            break;
    }
}

void BurstEffectManager::AddFreezeStar(Platform::Vector3 center, Platform::Vector3 target, float duration, float hold, float r)
{
    // Without star pictures the crystals still burst on their own.
    if (freezeStarsFxPool == nullptr)
        return;
    Platform::SceneObject& star = Take(*freezeStarsFxPool, center);
    const Platform::Vector3 restScale = star.GetTransform().GetLocalScale();
    const Platform::Vector3 scale = restScale + Platform::Vector3{r, r, 0.0f};
    star.GetTransform().SetLocalScale(scale);
    // Stars stay nearer the middle than the crystals, and freeze with the game.
    scatters.push_back(Scatter{.Sprite = &star, .Pool = freezeStarsFxPool, .From = center,
                               .To = {target.x * FreezeStarsReach, target.y * FreezeStarsReach, 0.0f}, .Scale = scale,
                               .RestScale = restScale, .Duration = duration, .Hold = hold, .OnGameTime = true});
}

void BurstEffectManager::CoinsOrDiamondsToInventory(InventoryType type, Platform::Vector3 position, int count)
{
    if (count <= 0)
        return;
    SceneObjectPool* pool = PoolOf(type);
    if (pool == nullptr)
    {
        Platform::Log::Warning(std::string("[BurstEffectManager] no pictures fly to the ") + NameOf(type) + " counter; skipped");
        return;
    }
    // Checked before anything is taken from the pool. The icon is not kept, because SetOff looks
    // it up again once each picture's wait is over.
    if (FindCounterIcon(type) == nullptr)
    {
        Platform::Log::Warning(std::string("[BurstEffectManager] no ") + NameOf(type) + " counter on show to fly to; skipped");
        return;
    }
    // Shared by all the pictures of this call, so LogGoneCounter can tell them from those of
    // another burst.
    const std::uint32_t burstId = nextBurstId++;
    const Platform::Vector3 start{position.x, position.y, 0.0f};
    // The flying size does not come from the template; the template's own scale is only remembered
    // for the way back to the pool.
    const Platform::Vector3 scale = type == InventoryType::Coin ? coinDefaultScale : Platform::Vector3::One();
    // Here count is the number of pictures, with no cap and no denominations.
    for (int i = 0; i < count; ++i)
    {
        Platform::SceneObject& sprite = Take(*pool, start);
        const Platform::Vector3 restScale = sprite.GetTransform().GetLocalScale();
        sprite.GetTransform().SetLocalScale(scale);
        // A flown coin is a plain coin, whatever a scatter burst showed on it last.
        if (Drops::CoinView* view = sprite.GetComponentInChildren<Drops::CoinView>(true))
            view->Init(1);
        flights.push_back(Flight{.Sprite = &sprite, .Pool = pool, .Type = type, .BurstId = burstId, .Start = start,
                                 .StartScale = scale, .RestScale = restScale,
                                 .Wait = random.FloatBetween(FlightMinWait, FlightMaxWait)});
    }
}

Platform::SceneObject& BurstEffectManager::Take(SceneObjectPool& pool, Platform::Vector3 position)
{
    // Return restores the scale but not the rotation, so the identity rotation passed here is what
    // clears the tilt of an earlier scatter.
    return pool.Pop(position, Platform::Quaternion::Identity(), burstFxRoot.Get());
}

// Returns false once the entry is finished, and Update then removes it. With Duration 0.2 and Hold
// 0.5 the picture moves until 0.2, rests until 0.7, shrinks until 0.95 and goes back to its pool.
bool BurstEffectManager::StepScatter(Scatter& scatter, float realSeconds, float gameSeconds)
{
    Platform::SceneObject* sprite = scatter.Sprite.Get();
    // The picture was destroyed elsewhere, so there is nothing to give back and only the entry
    // goes.
    if (sprite == nullptr)
        return false;
    scatter.Elapsed += scatter.OnGameTime ? gameSeconds : realSeconds;
    Platform::Transform& transform = sprite->GetTransform();
    if (scatter.Elapsed < scatter.Duration)
    {
        const float t = Platform::Easing::Evaluate(Platform::Ease::OutCubic, scatter.Elapsed / scatter.Duration);
        transform.SetPosition(Platform::Vector3::Lerp(scatter.From, scatter.To, t));
        return true;
    }
    // The last moving frame usually stops short of the target, so the exact place is set here.
    transform.SetPosition(scatter.To);
    // Negative while the picture is still holding.
    const float shrinking = scatter.Elapsed - scatter.Duration - scatter.Hold;
    if (shrinking < 0.0f)
        return true;
    if (shrinking >= ShrinkSeconds)
    {
        Return(*sprite, scatter.Pool, scatter.RestScale);
        return false;
    }
    // InBack first dips below zero, so the picture swells slightly before it shrinks to nothing.
    transform.SetLocalScale(scatter.Scale * (1.0f - Platform::Easing::Evaluate(Platform::Ease::InBack, shrinking / ShrinkSeconds)));
    return true;
}

// The phase is worked out from Elapsed on each call: wait, start to middle, middle to counter,
// grow, vanish. With a wait of 0.3 and legs of 0.5 seconds the picture passes the middle at 0.8,
// lands at 1.3 and is gone at 1.5.
bool BurstEffectManager::StepFlight(Flight& flight, float gameSeconds)
{
    Platform::SceneObject* sprite = flight.Sprite.Get();
    if (sprite == nullptr)
        return false;
    flight.Elapsed += gameSeconds;
    if (flight.Elapsed < flight.Wait)
        return true;
    // SetOff succeeds once per picture, on the first step after its wait; if it finds no counter
    // the picture goes straight back.
    if (!flight.HasSetOff && !SetOff(flight))
    {
        Return(*sprite, flight.Pool, flight.RestScale);
        return false;
    }
    Platform::SceneObject* icon = flight.Icon.Get();
    // Checked on every step, so a counter hidden in mid-flight or during the landing ends the
    // picture early.
    if (icon == nullptr || !icon->IsActiveInHierarchy())
    {
        LogGoneCounter(flight);
        Return(*sprite, flight.Pool, flight.RestScale);
        return false;
    }

    // The end follows the icon, so a counter that slides or fades in while the coins fly still catches them.
    Platform::Transform& transform = sprite->GetTransform();
    const Platform::Vector3 end = FlightEnd(*icon);
    // The lower bound keeps a leg positive: a duration of zero or less sends the picture to the
    // counter almost at once.
    const float leg = std::max(coinAnimationDuration, 1e-4f);
    // From here on, time counts from the start of the current phase; each finished phase takes its
    // length off.
    float time = flight.Elapsed - flight.Wait;
    if (time < leg)
    {
        transform.SetPosition(Platform::Vector3::Lerp(flight.Start, flight.Middle, time / leg));
        return true;
    }
    time -= leg;
    if (time < leg)
    {
        transform.SetPosition(Platform::Vector3::Lerp(flight.Middle, end, time / leg));
        return true;
    }
    time -= leg;
    // Set on each landing frame too, so the picture stays on an icon that is still moving.
    transform.SetPosition(end);
    // This part runs on each frame of growing and vanishing, and the flag limits the kick to one
    // per picture. A long frame that jumps over both legs still lands here.
    if (!flight.HasLanded)
    {
        flight.HasLanded = true;
        Land(flight, *icon);
    }
    const Platform::Vector3 grown = flight.StartScale * LandingGrowth;
    if (time < LandingGrowSeconds)
    {
        transform.SetLocalScale(Platform::Vector3::Lerp(flight.StartScale, grown, time / LandingGrowSeconds));
        return true;
    }
    time -= LandingGrowSeconds;
    if (time < LandingVanishSeconds)
    {
        transform.SetLocalScale(Platform::Vector3::Lerp(grown, Platform::Vector3::Zero(), time / LandingVanishSeconds));
        return true;
    }
    Return(*sprite, flight.Pool, flight.RestScale);
    return false;
}

bool BurstEffectManager::SetOff(Flight& flight)
{
    Platform::SceneObject* icon = FindCounterIcon(flight.Type);
    if (icon == nullptr)
    {
        LogGoneCounter(flight);
        return false;
    }
    flight.Icon = icon;
    // The middle is measured from this object's position, not from flight.Start. It is drawn once
    // per picture, so the paths of one burst fan out, while the end goes on following the icon.
    flight.Middle = RandomCenterPos(GetTransform(), icon->GetTransform());
    // Start and end lie at z = 0 as well, which keeps the whole path in one plane.
    flight.Middle.z = 0.0f;
    flight.HasSetOff = true;
    return true;
}

void BurstEffectManager::LogGoneCounter(const Flight& flight)
{
    // Once per flight of pictures, not once per picture.
    if (flight.BurstId == lastSkipLoggedBurst)
        return;
    // Only the latest burst is remembered, so two bursts that lose their counters in turn can each
    // log again.
    lastSkipLoggedBurst = flight.BurstId;
    Platform::Log::Debug(std::string("[BurstEffectManager] the ") + NameOf(flight.Type) +
                         " counter is no longer on show; the pictures still flying to it are skipped");
}

// Moves only the counter's pulse; no inventory amount changes here.
void BurstEffectManager::Land(const Flight& flight, Platform::SceneObject& icon)
{
    const int index = PulseIndexOf(flight.Type);
    if (index >= 0)
        pulses[static_cast<std::size_t>(index)].Kick(icon);
}

Platform::Vector3 BurstEffectManager::FlightEnd(const Platform::SceneObject& icon) const
{
    const Platform::Vector3 position = icon.GetTransform().GetPosition();
    // Aims inventoryImageRadius to the right of the icon's position, and drops the icon's depth.
    return {position.x + inventoryImageRadius, position.y, 0.0f};
}

// Null means there is nothing to fly to: no controller, no panel, a type without a counter, or an
// icon that is not showing. Callers treat all of these alike.
Platform::SceneObject* BurstEffectManager::FindCounterIcon(InventoryType type) const
{
    UI::Panels::BaseInventoryHudPanel* panel = inventoryPanelController != nullptr ? inventoryPanelController->GetPanel() : nullptr;
    if (panel == nullptr)
        return nullptr;
    UI::Panels::BaseInventoryTypePanel* counter = nullptr;
    switch (type)
    {
        case InventoryType::Coin:
            counter = panel->CoinTypePanel.Get();
            break;
        case InventoryType::Diamond:
            counter = panel->DiamondTypePanel.Get();
            break;
        case InventoryType::ExtraLife:
            counter = panel->ExtraLifeTypePanel.Get();
            break;
        default:
            return nullptr;
    }
    Platform::Transform* icon = counter != nullptr ? counter->CoinTransform() : nullptr;
    // Tests the whole hierarchy, so an icon under a hidden panel counts as hidden too.
    if (icon == nullptr || !icon->GetSceneObject().IsActiveInHierarchy())
        return nullptr;
    return &icon->GetSceneObject();
}

SceneObjectPool* BurstEffectManager::PoolOf(InventoryType type) const
{
    const auto found = typeToPool.find(type);
    return found != typeToPool.end() ? found->second : nullptr;
}

// These numbers index pulses. A new flying type needs a case here and in FindCounterIcon, a pool
// in CreatePools and a place in pulses.
int BurstEffectManager::PulseIndexOf(InventoryType type)
{
    switch (type)
    {
        case InventoryType::Coin:
            return 0;
        case InventoryType::Diamond:
            return 1;
        case InventoryType::ExtraLife:
            return 2;
        default:
            return -1;
    }
}

void BurstEffectManager::ReturnAll()
{
    for (const Scatter& scatter : scatters)
        if (Platform::SceneObject* sprite = scatter.Sprite.Get())
            Return(*sprite, scatter.Pool, scatter.RestScale);
    for (const Flight& flight : flights)
        if (Platform::SceneObject* sprite = flight.Sprite.Get())
            Return(*sprite, flight.Pool, flight.RestScale);
    // Cleared once the pictures are back, so no later step can return one a second time.
    scatters.clear();
    flights.clear();
    for (CounterPulse& pulse : pulses)
        pulse.Stop();
}

void BurstEffectManager::Return(Platform::SceneObject& sprite, SceneObjectPool* pool, Platform::Vector3 restScale)
{
    // Must come before the push: the next user of the picture reads its current scale as the rest
    // scale, and a finished one has shrunk to about zero.
    sprite.GetTransform().SetLocalScale(restScale);
    if (pool != nullptr)
        pool->Push(sprite);
    else
        Platform::Runtime::Current().Destroy(sprite);
}

}  // namespace Game::Fx
