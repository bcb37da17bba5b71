/*
 * Turns game signals into pooled visual effects: bursts, hit sparks, floating texts, wordings and
 * the cannon's charge hints. CreateFxPools fills two arrays of pools from the current theme's
 * template paths and runs again on each theme change. A handler picks a pool id, then PopFx or
 * PopObject takes an instance, or returns null when the theme gave that id no template. Particle
 * effects and most one-shot objects are popped and forgotten, while the charge, release and
 * full-screen effects are held by weak references until a Hide method pushes them back. Init must
 * run after injection, and OnDestroy undoes it.
 */
#include "src/playfield/effects/FxManager.h"

#include "src/playfield/balls/ABallView.h"
#include "src/playfield/balls/BallModel.h"
#include "src/playfield/balls/BallView.h"
#include "src/playfield/balls/contacts/BulletHitInfo.h"
#include "src/playfield/balls/contacts/Missile.h"
#include "src/playfield/drops/CoinDrop.h"
#include "src/playfield/drops/DiamondDrop.h"
#include "src/playfield/drops/PowerUpDrop.h"
#include "src/playfield/effects/FloaterFxComponent.h"
#include "src/playfield/effects/IAbilityUseCount.h"

#include "src/core/config/Constants.h"
#include "src/core/config/ICurrentTheme.h"
#include "src/core/config/ThemeInfo.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/levels/LevelModel.h"
#include "src/core/states/GameState.h"
#include "src/core/states/GameStateManager.h"
#include "src/core/time/GameTime.h"
#include "src/frameworks/injection/InjectionFields.h"
#include "src/frameworks/pooling/FxObject.h"
#include "src/frameworks/pooling/FxObjectPool.h"
#include "src/frameworks/pooling/SceneObjectPool.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/BallSignals.h"
#include "src/frameworks/signals/catalogue/CannonSignals.h"
#include "src/frameworks/signals/catalogue/DropSignals.h"
#include "src/frameworks/signals/catalogue/GameFlowSignals.h"
#include "src/frameworks/signals/catalogue/MissileSignals.h"
#include "src/frameworks/signals/catalogue/ThemeSignals.h"
#include "src/frameworks/signals/catalogue/WeaponSignals.h"
#include "src/frameworks/util/ParticleColorRandomizer.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Game::Fx
{
namespace
{

// One pool's recipe. The template is a pointer to a member of ThemeInfo, so the same table reads
// its paths from whichever theme is current.
struct PoolEntry
{
    std::string ThemeInfo::*Template;
    int Preallocated;
};

// In building order; indexed by FxPoolId and ObjectPoolId.
constexpr std::array<PoolEntry, FxManager::FxPoolCount> FxPoolTable{{
    {&ThemeInfo::OrbBurstFxTemplate, 20},
    {&ThemeInfo::OrbBurstX2FxTemplate, 20},
    {&ThemeInfo::OrbBurstX3FxTemplate, 20},
    {&ThemeInfo::OrbBurstX4FxTemplate, 20},
    {&ThemeInfo::BallGroundHitFxTemplate, 10},
    {&ThemeInfo::BulletHitFxTemplate, 30},
    {&ThemeInfo::BulletHitBoss1FxTemplate, 10},
    {&ThemeInfo::BulletHitBoss2FxTemplate, 10},
    {&ThemeInfo::BulletHitBoss3FxTemplate, 10},
    {&ThemeInfo::MissileHitFxTemplate, 2},
    {&ThemeInfo::MissileHitX2FxTemplate, 2},
    {&ThemeInfo::MissileHitX3FxTemplate, 2},
    {&ThemeInfo::MissileHitX4FxTemplate, 2},
}};

// A row's position is its id, so rows and enum values must be added or moved together. A missing
// row would still compile and leave a null member pointer at the end.
constexpr std::array<PoolEntry, FxManager::ObjectPoolCount> ObjectPoolTable{{
    {&ThemeInfo::WordingFxTemplate, 3},
    {&ThemeInfo::FloaterFxTemplate, 5},
    {&ThemeInfo::CannonUpgradeParticle, 2},
    {&ThemeInfo::UIUpgradeParticle, 2},
    {&ThemeInfo::BossDestroyParticle, 2},
    {&ThemeInfo::ReleaseWordingFxTemplate, 1},
    {&ThemeInfo::ChargedFxTemplate, 1},
    {&ThemeInfo::ChargedFullScreenFxTemplate, 1},
    {&ThemeInfo::CannonDestroyFxTemplate, 1},
}};

// Two points closer than this count as the same point, because their difference is too short to
// give a usable direction.
constexpr float DegenerateDirection = 0.00001f;

// Returns null, with a warning, both for an empty path and for a path that does not load.
// CreateFxPools then leaves that slot empty and goes on with the next one, so one bad path costs
// one effect and not the whole set.
const Platform::Template* FindTemplate(const std::string& path)
{
    if (path.empty())
    {
        Platform::Log::Warning("[FxManager] the theme names no template for an effect; it will not be shown");
        return nullptr;
    }
    const Platform::Template* found = Platform::Runtime::Current().GetResources().LoadTemplate(path);
    if (found == nullptr)
        Platform::Log::Warning("[FxManager] no effect template at '" + path + "'; it will not be shown");
    return found;
}

// There is no default label, so a compiler can point out an enum value that has no text. A value
// outside the list gives an empty view, which FloaterTextOf reports as nothing to show.
std::string_view PowerUpText(PowerUps::PowerUpType type)
{
    switch (type)
    {
    case PowerUps::PowerUpType::CoinPack: return "COINS";
    case PowerUps::PowerUpType::ExtraCannon: return "EXTRA CANNON";
    case PowerUps::PowerUpType::GhostCannon: return "GHOST";
    case PowerUps::PowerUpType::Freeze: return "FREEZE";
    case PowerUps::PowerUpType::SplitBullets: return "SPLIT SHOT";
    case PowerUps::PowerUpType::WeaponSpeedUp: return "WEAPON SPEED UP";
    }
    return {};
}

// Gives "$25" for '$' and 25. The longest 32-bit value, -2147483648, takes 11 characters, so 16
// are enough and the conversion cannot fail. Writing into the caller's string lets its memory be
// used again.
void AssignPrefixed(std::string& text, char prefix, std::int32_t value)
{
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    text.assign(1, prefix);
    text.append(digits, written.ptr);
}

}  // namespace

FxManager::FxManager() = default;
FxManager::~FxManager() = default;

// Only the ability manager is optional, and ShowReleaseEffect tests for it before use.
void FxManager::DeclareInjections(Kestrane::InjectionFramework::InjectionFields& fields)
{
    fields.Inject(signalHub)
        .Inject(themeManager)
        .Inject(gameStateManager)
        .Inject(gameTime)
        .Inject(levelManager)
        .InjectOptional(abilityManager);
}

// The pools come first, so the first signal to arrive already finds them filled. The signal hub
// must be injected by now, since it is dereferenced without a test.
void FxManager::Init()
{
    CreateFxPools();
    ListenToSignals();
}

// The handlers capture this manager, so the listeners have to be released before it goes away;
// OnDestroy does that first.
void FxManager::ListenToSignals()
{
    using namespace Signals;
    Kestrane::SignalHub::SignalHub& hub = *signalHub;
    listeners.Listen<GameStateChangedSignal>(
        hub, [this](GameStates::GameState previous, GameStates::GameState next) { OnGameStateChanged(previous, next); });
    listeners.Listen<ThemeChangedSignal>(hub, [this](ThemeMeta*, ThemeMeta*) { OnThemeChanged(); });
    listeners.Listen<BallDestroyedSignal>(hub, [this](Platform::Vector3 at, Ball::BallModel* ball) { OnBallDestroyed(at, ball); });
    listeners.Listen<BallGroundHitSignal>(hub, [this](Platform::Vector3 at, Ball::BallModel* ball) { OnBallGroundHit(at, ball); });
    listeners.Listen<BallBlockHitSignal>(hub, [this](Platform::Vector3 at, Ball::BallModel* ball) { OnBallGroundBlock(at, ball); });
    listeners.Listen<BulletHitSignal>(hub, [this](const Bullets::BulletHitInfo& info) { OnBulletHit(info); });
    listeners.Listen<MissileHitSignal>(hub, [this](Missile* missile, Ball::BallModel* ball) { OnMissileHit(missile, ball); });
    listeners.Listen<CollectDropSignal>(hub, [this](Drops::ADrop* drop) { OnDropCollected(drop); });
    listeners.Listen<ShowMissilePowerUp>(hub, [this](Platform::Vector3 at) { ShowMissileUpgrade(at); });
    listeners.Listen<ShowMissilePowerUpUI>(hub, [this](Platform::Vector3 at) { ShowMissileUpgradeUI(at); });
    // Two handlers share this signal, one for the charge effect and one for the release text. Each
    // decides for itself whether to show anything.
    listeners.Listen<ChargeDone>(hub, [this](Platform::Transform* root) { ShowChargeEffect(root); });
    listeners.Listen<ChargeDone>(hub, [this](Platform::Transform* root) { ShowReleaseEffect(root); });
}

// Replaces every pool with one for the current theme. Without a theme the old pools are still
// disposed and the slots stay empty, so later pops return null.
void FxManager::CreateFxPools()
{
    const ThemeInfo* theme = themeManager != nullptr ? themeManager->Theme() : nullptr;
    if (theme != nullptr)
        randomColors = theme->ColorsForRandomFx;
    else
        randomColors.clear();

    for (std::size_t i = 0; i < FxPoolCount; ++i)
    {
        // The slot is emptied before anything else, so an id without a template in the new theme
        // ends up null and does not keep a disposed pool.
        if (Utils::FxObjectPool* old = std::exchange(fxPools[i], nullptr))
        {
            // Removed now because the stored handle is overwritten further down, and the callback
            // refers to this manager.
            old->OnInstanceCreated().RemoveListener(createdListeners[i]);
            old->DisposePool();
        }
        const Platform::Template* source = theme != nullptr ? FindTemplate(theme->*FxPoolTable[i].Template) : nullptr;
        if (source == nullptr)
            continue;
        // A pool that already exists for this template is used again; a new one is made only when
        // there is none.
        Utils::FxObjectPool* pool = Utils::FxObjectPool::GetPoolOfTemplate(*source);
        if (pool == nullptr)
            pool = &Utils::FxObjectPool::CreatePool(*source);
        fxPools[i] = pool;
        // Filled as each effect is made, so the first burst of a theme does not allocate its colour list.
        createdListeners[i] = pool->OnInstanceCreated().AddListener([this](Utils::FxObject& fx) {
            if (auto* randomizer = fx.GetSceneObject().GetComponent<Utils::ParticleColorRandomizer>())
                randomizer->ColorVariants = randomColors;
        });
        // Rapid fire can land many hits in nearly the same place at once, so this pool leaves out
        // near repeats. The boss hit pools do not have this turned on.
        if (i == static_cast<std::size_t>(FxPoolId::BulletHit))
            pool->EnableSimilarSpawnPrevention(SimilarHitSeconds, SimilarHitDistance);
        // Must follow the listener above, otherwise the instances made here would miss their
        // colour list.
        pool->Allocate(FxPoolTable[i].Preallocated);
    }

    // The same exchange for the plain object pools. They have no creation listener, since the
    // random colours are applied only to effects from the first group.
    for (std::size_t i = 0; i < ObjectPoolCount; ++i)
    {
        if (Kestrane::ObjectPooling::SceneObjectPool* old = std::exchange(objectPools[i], nullptr))
            old->DisposePool();
        const Platform::Template* source = theme != nullptr ? FindTemplate(theme->*ObjectPoolTable[i].Template) : nullptr;
        if (source == nullptr)
            continue;
        auto* pool = Kestrane::ObjectPooling::SceneObjectPool::GetPoolOfTemplate(*source);
        if (pool == nullptr)
            pool = &Kestrane::ObjectPooling::SceneObjectPool::CreatePool(*source);
        objectPools[i] = pool;
        pool->Allocate(ObjectPoolTable[i].Preallocated);
    }
}

// Takes each pool out of its slot before disposing of it, so a second call finds only null slots
// and does nothing.
void FxManager::DisposePools()
{
    for (std::size_t i = 0; i < FxPoolCount; ++i)
        if (Utils::FxObjectPool* pool = std::exchange(fxPools[i], nullptr))
        {
            pool->OnInstanceCreated().RemoveListener(createdListeners[i]);
            pool->DisposePool();
        }
    for (auto*& slot : objectPools)
        if (Kestrane::ObjectPooling::SceneObjectPool* pool = std::exchange(slot, nullptr))
            pool->DisposePool();
}

void FxManager::OnDestroy()
{
    // Signals are cut off first, so no handler can show a new effect while the shown ones are
    // being put back.
    listeners.Release();
    // The shown effects go back into their (now disposed) pools, which destroys them with the manager.
    HideChargeEffect();
    HideReleaseEffect();
    HideChargedFullScreenEffect();
    DisposePools();
}

// Lets the chance of a wording grow with time spent playing, up to a ceiling. In other states it
// holds its value, so waiting in a menu does not raise it.
void FxManager::Update()
{
    if (gameStateManager == nullptr || gameStateManager->GetActiveState() != GameStates::GameState::Playing)
        return;
    const float dt = Platform::Runtime::Current().GetClock().SmoothDeltaTime();
    wordingChance = std::min(wordingChance + WordingChancePerSecond * dt, MaxWordingChance);
}

void FxManager::OnGameStateChanged(GameStates::GameState, GameStates::GameState next)
{
    // The current theme is announced again on each state change, whatever the new state is.
    // Without a theme nothing is sent.
    if (ThemeInfo* theme = themeManager != nullptr ? themeManager->Theme() : nullptr)
        signalHub->Get<Signals::ChangeThemeSignal>().Dispatch(theme);
    // Each new round starts from the base chance again, whatever the last one had built up.
    if (next == GameStates::GameState::StartPlay)
        wordingChance = StartWordingChance;
}

void FxManager::OnThemeChanged() { CreateFxPools(); }

// Null means that the current theme has no pool for this id. Callers that use the result have to
// test it.
Utils::FxObject* FxManager::PopFx(FxPoolId id, Platform::Vector3 position)
{
    Utils::FxObjectPool* pool = GetFxPool(id);
    return pool != nullptr ? pool->Pop(position) : nullptr;
}

// The position is passed to the pool with no rotation, and with the parent only when there is one.
// The pool hands back a reference, so null can only come from an empty slot.
Platform::SceneObject* FxManager::PopObject(ObjectPoolId id, Platform::Vector3 position, Platform::SceneObject* parent)
{
    Kestrane::ObjectPooling::SceneObjectPool* pool = GetObjectPool(id);
    if (pool == nullptr)
        return nullptr;
    const Platform::Quaternion identity = Platform::Quaternion::Identity();
    return parent != nullptr ? &pool->Pop(position, identity, parent) : &pool->Pop(position, identity);
}

// Levels count from zero: level 0 gets the plain burst and level 3 the X4 one. Anything outside 1
// to 3, negative numbers included, falls back to the plain burst.
FxPoolId FxManager::OrbBurstPoolOfLevel(std::int32_t ballLevel)
{
    switch (ballLevel)
    {
    case 1: return FxPoolId::OrbBurstX2;
    case 2: return FxPoolId::OrbBurstX3;
    case 3: return FxPoolId::OrbBurstX4;
    default: return FxPoolId::OrbBurst;
    }
}

// The same mapping as for the orb bursts, with the same fallback.
FxPoolId FxManager::MissileHitPoolOfLevel(std::int32_t ballLevel)
{
    switch (ballLevel)
    {
    case 1: return FxPoolId::MissileHitX2;
    case 2: return FxPoolId::MissileHitX3;
    case 3: return FxPoolId::MissileHitX4;
    default: return FxPoolId::MissileHit;
    }
}

// Chooses by groups of five levels: level 5 gives 1 and the first boss effect, level 10 gives 2
// and the second, level 15 gives 3 and lands in the default, the third. Levels 1 to 4 divide to 0
// and also take the third.
FxPoolId FxManager::BossHitPoolOfLevel(std::int32_t levelNumber)
{
    switch (Platform::Mathf::LoopIndex(levelNumber / 5, 3))
    {
    case 1: return FxPoolId::BulletHitBoss1;
    case 2: return FxPoolId::BulletHitBoss2;
    default: return FxPoolId::BulletHitBoss3;
    }
}

Utils::FxObject* FxManager::CreateOrbBurstFx(Platform::Vector3 position, std::int32_t ballLevel)
{
    Utils::FxObject* fx = PopFx(OrbBurstPoolOfLevel(ballLevel), position);
    if (fx != nullptr)
        RandomizeFxColorIfNeeded(fx->GetSceneObject());
    return fx;
}

Utils::FxObject* FxManager::CreateMissileHitFx(Platform::Vector3 position, std::int32_t ballLevel)
{
    Utils::FxObject* fx = PopFx(MissileHitPoolOfLevel(ballLevel), position);
    if (fx != nullptr)
        RandomizeFxColorIfNeeded(fx->GetSceneObject());
    return fx;
}

// Gives a popped effect new colours from the theme's list. Effects without a randomizer are left
// as they are.
void FxManager::RandomizeFxColorIfNeeded(Platform::SceneObject& effect) const
{
    auto* randomizer = effect.GetComponent<Utils::ParticleColorRandomizer>();
    // A theme without random colours keeps the template's own, rather than warning at every burst.
    if (randomizer == nullptr || randomColors.empty())
        return;
    // An instance normally got this list when it was made, so comparing first saves copying it on
    // every burst.
    if (randomizer->ColorVariants != randomColors)
        randomizer->ColorVariants = randomColors;
    // Runs on every pop, since a pooled instance would otherwise keep the colours of its last use.
    randomizer->Refresh();
}

void FxManager::CreateWordingFx(Platform::Vector3 position) { PopObject(ObjectPoolId::Wording, position); }

// A template without the floater component is still shown, only without the given text.
void FxManager::CreateFloaterFx(Platform::Vector3 position, std::string_view text)
{
    Platform::SceneObject* floater = PopObject(ObjectPoolId::Floater, position);
    if (floater == nullptr)
        return;
    if (auto* component = floater->GetComponent<FloaterFxComponent>())
        component->SetText(text);
}

// A missing model counts as level 0, so the burst is shown in its plain form.
void FxManager::OnBallDestroyed(Platform::Vector3 position, Ball::BallModel* ball)
{
    CreateOrbBurstFx(position, ball != nullptr ? ball->Level : 0);
    TryShowWording(position);
}

// A wording has to pass two tests: the random draw, then a minimum time since the last one. A draw
// that wins too early is dropped, not saved for later.
void FxManager::TryShowWording(Platform::Vector3 position)
{
    const float draw = Platform::Random::Default().FloatBetween(0.0f, 100.0f);
    // The chance is a percentage: at 25, draws below 25 win, about one in four. At 0 no draw can
    // win.
    if (!(draw < wordingChance))
        return;
    const double now = gameTime->Timestamp();
    const double sinceLast = now - lastShownWordingTime;
    // A clock set back by network time must not silence the words until it catches up again.
    if (sinceLast < MinSecondsBetweenWordings && sinceLast >= 0.0)
        return;
    CreateWordingFx(position);
    // Set only when a wording passes both tests, so rejected attempts do not push the next one
    // further away.
    lastShownWordingTime = now;
}

void FxManager::OnBallGroundHit(Platform::Vector3 position, Ball::BallModel*)
{
    // The effect is put on the ground line, y = 0, whatever height was reported.
    PopFx(FxPoolId::BallGroundHit, {position.x, 0.0f, 0.0f});
}

void FxManager::OnBallGroundBlock(Platform::Vector3 position, Ball::BallModel*)
{
    // A block can be at any height, so y is kept here, unlike for a ground hit.
    PopFx(FxPoolId::BallGroundHit, {position.x, position.y, 0.0f});
}

void FxManager::CreateBallGroundHitFx(Platform::Vector3 position) { PopFx(FxPoolId::BallGroundHit, position); }

// Normal balls get a hit tinted in their own colour, the three boss types get an untinted one
// chosen by level, and power-up balls get none. Without a model the type is unknown and nothing is
// shown.
void FxManager::OnBulletHit(const Bullets::BulletHitInfo& info)
{
    if (info.BallModel == nullptr)
        return;
    switch (info.BallModel->BallType)
    {
    case Ball::BallType::Normal:
        ShowHitFx(info, FxPoolId::BulletHit, true);
        break;
    case Ball::BallType::BossEight:
    case Ball::BallType::BossFloat:
    case Ball::BallType::BossRoll:
    {
        const Levels::LevelModel* level = levelManager->GetLevelModel();
        // The number comes from the loaded level when there is one, else from the manager's
        // current level number.
        ShowHitFx(info, BossHitPoolOfLevel(level != nullptr ? level->LevelNo : levelManager->GetCurrentLevelNum()), false);
        break;
    }
    case Ball::BallType::PowerUp:
        break;
    }
}

// The angle of the line from the hit point to the ball's centre, between -90 and 90 degrees.
// Points that coincide give 0.
float FxManager::HitRotationDegrees(Platform::Vector3 ballPosition, Platform::Vector3 hitPosition)
{
    const Platform::Vector3 d = ballPosition - hitPosition;
    // Also catches NaN positions, which must not turn the effect into NaN.
    if (!(d.Magnitude() > DegenerateDirection))
        return 0.0f;
    // A vertical line is handled apart, because the quotient below would divide by zero.
    if (d.x == 0.0f)
        return d.y > 0.0f ? 90.0f : -90.0f;
    // The quotient drops the sign of the direction: (1, 1) and (-1, -1) both give 45 degrees.
    return std::atan(d.y / d.x) * Platform::Mathf::Rad2Deg;
}

// Shows the hit on the ball's edge, not at the reported point. With the ball at (0, 4), a hit at
// (0, 0) and a radius of 1, the direction is (0, 1) and the effect appears at (0, 3).
void FxManager::ShowHitFx(const Bullets::BulletHitInfo& info, FxPoolId id, bool tintWithBall)
{
    Utils::FxObjectPool* pool = GetFxPool(id);
    if (pool == nullptr)
        return;
    const Platform::Vector3 d = info.BallPosition - info.HitPosition;
    const float length = d.Magnitude();
    // A zero direction puts the effect at the ball's centre and avoids dividing by a length near
    // zero.
    const Platform::Vector3 direction = length > DegenerateDirection ? d / length : Platform::Vector3::Zero();
    const float radius = info.BallView != nullptr ? info.BallView->GetScaledRadius() : 0.0f;
    const Platform::Vector3 position = info.BallPosition - direction * radius;
    const Platform::Quaternion rotation =
        Platform::Quaternion::Euler({0.0f, 0.0f, HitRotationDegrees(info.BallPosition, info.HitPosition)});
    Utils::FxObject* fx = pool->Pop(position, rotation);
    if (fx == nullptr || !tintWithBall)
        return;
    // Only a BallView offers the sprite whose colour is wanted. With another view, or without a
    // sprite or particle system, the effect keeps the colour it has.
    const auto* view = dynamic_cast<const Ball::BallView*>(info.BallView);
    auto* system = fx->GetSceneObject().GetComponent<Platform::ParticleSystem>();
    if (view != nullptr && view->SpriteRenderer != nullptr && system != nullptr)
        system->SetStartColor(view->SpriteRenderer->GetColor());
}

// The burst appears at the missile's own position, while the ball only decides its size class;
// without a ball it is the plain one.
void FxManager::OnMissileHit(Missile* missile, Ball::BallModel* ball)
{
    if (missile == nullptr)
        return;
    CreateMissileHitFx(missile->GetTransform().GetPosition(), ball != nullptr ? ball->Level : 0);
}

// Writes the text for a drop and returns whether there is one to show. A coin worth 5 gives "$5",
// a diamond worth 2 gives "+2" and a power-up its name. For other drops the string is left
// untouched, so it must not be read after false.
bool FxManager::FloaterTextOf(const Drops::ADrop& drop, std::string& text)
{
    if (dynamic_cast<const Drops::CoinDrop*>(&drop) != nullptr)
    {
        AssignPrefixed(text, '$', drop.GetValue());
        return true;
    }
    if (dynamic_cast<const Drops::DiamondDrop*>(&drop) != nullptr)
    {
        AssignPrefixed(text, '+', drop.GetValue());
        return true;
    }
    if (const auto* powerUp = dynamic_cast<const Drops::PowerUpDrop*>(&drop))
    {
        const std::string_view name = PowerUpText(powerUp->PowerUpType);
        text.assign(name.data(), name.size());
        return !name.empty();
    }
    return false;
}

void FxManager::OnDropCollected(Drops::ADrop* drop)
{
    // The string is a member, so its memory is kept from one pickup to the next.
    if (drop != nullptr && FloaterTextOf(*drop, floaterText))
        CreateFloaterFx(drop->GetTransform().GetPosition(), floaterText);
}

void FxManager::ShowMissileUpgrade(Platform::Vector3 position) { PopObject(ObjectPoolId::CannonUpgrade, position); }

void FxManager::ShowMissileUpgradeUI(Platform::Vector3 position) { PopObject(ObjectPoolId::UIUpgrade, position); }

void FxManager::DestroyBossFx(Platform::Vector3 position) { PopObject(ObjectPoolId::BossDestroy, position); }

void FxManager::ShowCannonDestroyFx(Platform::Vector3 position) { PopObject(ObjectPoolId::CannonDestroy, position); }

// An effect that is still alive is kept, so repeated signals do not stack a second one. It becomes
// a child of the root and moves with it.
void FxManager::ShowChargeEffect(Platform::Transform* root)
{
    if (root == nullptr || chargeEffect.IsAlive())
        return;
    chargeEffect = PopObject(ObjectPoolId::Charged, root->GetPosition() + chargedEffectPosition, &root->GetSceneObject());
}

// Shows the release text until the player has used abilities often enough. The count is compared
// with >=, so the text stops as soon as the limit is reached; without an ability manager there is
// no limit.
void FxManager::ShowReleaseEffect(Platform::Transform* root)
{
    if (root == nullptr)
        return;
    if (abilityManager != nullptr &&
        abilityManager->GetTotalUsedCount() >= Config::Constants::Gameplay::AbilityReleaseTextStopShowAfterUseCount)
        return;
    // A hint still shown would otherwise be forgotten and stay above the cannon for good.
    HideReleaseEffect();
    releaseEffect = PopObject(ObjectPoolId::ReleaseWording, root->GetPosition() + releaseEffectPosition, &root->GetSceneObject());
}

void FxManager::HideChargeEffect() { HideObject(chargeEffect); }

void FxManager::HideReleaseEffect() { HideObject(releaseEffect); }

// The reference is cleared before the push, so the next Show call sees no live effect and can pop
// a new one. An effect that was destroyed elsewhere reads as null and is skipped.
void FxManager::HideObject(Platform::WeakRef<Platform::SceneObject>& shown)
{
    Platform::SceneObject* effect = shown.Get();
    shown.Reset();
    if (effect != nullptr)
        PushBack(*effect);
}

// The pool is looked up from the instance, not from the current slots. An object that belongs to
// no pool is left alone.
void FxManager::PushBack(Platform::SceneObject& effect)
{
    if (auto* pool = Kestrane::ObjectPooling::SceneObjectPool::GetPoolOfInstance(effect))
        pool->Push(effect);
}

// Half the width and height of the view in world units, measured from the camera's centre to its
// top right corner. A camera at (0, 5) with that corner at (3, 10) gives (3, 5). Without a main
// camera both are zero.
Platform::Vector2 FxManager::GetCameraBoundary() const
{
    const Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr)
        return {};
    const Platform::Vector3 corner = camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
    const Platform::Vector3 centre = camera->GetTransform().GetPosition();
    return {corner.x - centre.x, corner.y - centre.y};
}

// Stretches one effect over the whole view and starts it blinking. While it is alive, further
// calls do nothing, so the blink is not restarted.
void FxManager::ShowChargedFullScreenEffect()
{
    if (fullScreenEffect.IsAlive())
        return;
    const Platform::Camera* camera = Platform::Camera::Main();
    const Platform::Vector3 centre = camera != nullptr ? camera->GetTransform().GetPosition() : Platform::Vector3::Zero();
    Platform::SceneObject* effect = PopObject(ObjectPoolId::ChargedFullScreen, {centre.x, centre.y, 0.0f});
    if (effect == nullptr)
        return;
    const Platform::Vector2 half = GetCameraBoundary();
    // The boundary is half the view, so it is doubled: (3, 5) becomes a scale of 6 by 10, which
    // covers the view for a picture one unit across.
    effect->GetTransform().SetLocalScale({2.0f * half.x, 2.0f * half.y, 0.0f});
    fullScreenEffect = effect;
    // An earlier blink that has not ended yet would otherwise switch the new effect on and off out
    // of step.
    StopRoutine(blinkRoutine);
    blinkRoutine = StartRoutine(Blink());
}

// Switches the full-screen effect on and off in turn until its reference is empty.
Platform::Routine FxManager::Blink()
{
    // Scaled game time: a paused game holds the blink where it is.
    while (true)
    {
        Platform::SceneObject* effect = fullScreenEffect.Get();
        if (effect == nullptr)
            co_return;
        effect->SetActive(true);
        co_await Platform::WaitSeconds(Config::Constants::Gameplay::AbilityFullScreenFxDuration);
        // Looked up again after the wait, since the effect may have been hidden or destroyed in
        // the meantime and the old pointer would dangle.
        effect = fullScreenEffect.Get();
        if (effect == nullptr)
            co_return;
        effect->SetActive(false);
        co_await Platform::WaitSeconds(Config::Constants::Gameplay::AbilityFullScreenFxTimeout);
    }
}

// The blink is stopped before the effect goes back, so it cannot switch an object that already
// lies in the pool. Calling this with nothing shown is harmless.
void FxManager::HideChargedFullScreenEffect()
{
    StopRoutine(blinkRoutine);
    blinkRoutine = {};
    HideObject(fullScreenEffect);
}

}  // namespace Game::Fx
