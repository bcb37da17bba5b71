// The stress scene: a level kept at 60 balls, 600 bullets in flight and 150 drops, run for 3,000 frames
// headless. Prints the per-frame cost of the update with its contacts, and of the update with drawing to
// the 1080x1920 off-screen target, the heap allocations per frame, peak memory and the start-up time.

#include "tests/support/AllocationCounter.h"
#include "tests/support/HeadlessGame.h"

#include "src/core/camera/CameraPositionController.h"
#include "src/core/config/CannonHealthConfig.h"
#include "src/core/config/RemoteConfigsManager.h"
#include "src/core/data/LevelData.h"
#include "src/core/data/PlayerDataManager.h"
#include "src/core/levels/LevelManager.h"
#include "src/core/states/GameStateManager.h"
#include "src/frameworks/injection/ProjectContext.h"
#include "src/frameworks/signals/SignalHub.h"
#include "src/frameworks/signals/catalogue/BallSignals.h"
#include "src/items/weapons/WeaponsManager.h"
#include "src/items/weapons/managers/DefaultBulletManager.h"
#include "src/playfield/balls/ABallController.h"
#include "src/playfield/balls/BallModel.h"
#include "src/playfield/cannon/CannonController.h"
#include "src/playfield/cannon/CannonManager.h"
#include "src/playfield/cannon/CannonModel.h"
#include "src/playfield/drops/DropManager.h"
#include "src/playfield/spawn/BallSpawnManager.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenDevice.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <memory>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;
using Game::GameStates::GameState;

const Clock::time_point processStart = Clock::now();

constexpr int Frames = 3000;
// Drawing is software rasterising of the whole 1080x1920 target, tens of milliseconds a frame: a tenth of
// the frames is plenty for its median and 99th percentile.
constexpr int DrawnFrames = 300;
// Warm-up ends after this many frames in a row without an allocation: the pools have grown to what the
// load needs at its peak and start-up's one-off work (the network time's attempts) is over.
constexpr int QuietFramesToStart = 600;
constexpr int MaxWarmUpFrames = 9000;
constexpr std::size_t BallLoad = 60;
constexpr std::size_t BulletLoad = 600;
constexpr std::size_t DropLoad = 150;

/// The game booted to the menu, then a level in play held at the stress load.
class StressScene
{
public:
    StressScene()
    {
        Platform::Log::SetMinimumLevel(Platform::LogLevel::Error);
        game = std::make_unique<OrbBurst::Testing::HeadlessGame>();
        game->RunUntil([this] { return Find() && states->GetActiveState() == GameState::Waiting && camera->IsInitialized(); }, 600);
        startupToWaiting = std::chrono::duration<double, std::milli>(Clock::now() - processStart).count();
        StartLevel();
        target = std::make_unique<Platform::OffscreenDevice>(game->Host().GetFonts(), 1080, 1920);
        // Fill the pools and reach the load before anything is measured.
        for (int quiet = 0; quiet < QuietFramesToStart && warmUpFrames < MaxWarmUpFrames; ++warmUpFrames)
            quiet = OrbBurst::Testing::AllocationCounter::Count([this] { Frame(false); }) == 0 ? quiet + 1 : 0;
    }

    /// One frame: the load topped up, then the runtime's frame (update, contacts, routines, tweens);
    /// drawn off-screen when asked.
    void Frame(bool draw)
    {
        TopUp();
        game->Host().Step();
        if (draw)
            game->Host().RenderTo(*target);
    }

    double StartupMilliseconds() const { return startupToWaiting; }
    int WarmUpFrames() const { return warmUpFrames; }
    bool IsPlaying() const { return states->GetActiveState() == GameState::Playing; }
    std::size_t Balls() const { return spawner->GetBalls().size(); }
    std::size_t Bullets() const
    {
        const auto* bullets = CurrentBulletManager();
        return bullets != nullptr ? bullets->LiveBulletCount() : 0;
    }
    std::size_t Drops() const { return drops->DropCount(); }
    /// Laid-out texts and text textures held: the caches take new ones until they are full, then reuse the oldest.
    std::size_t CachedTexts() const { return game->Host().GetFonts().CachedLayoutCount() + target->CachedTextTextureCount(); }

private:
    bool Find()
    {
        auto& container = Kestrane::InjectionFramework::ProjectContext::Instance().GetDiContainer();
        states = container.TryGet<Game::GameStates::GameStateManager>();
        hub = container.TryGet<Kestrane::SignalHub::SignalHub>();
        camera = container.TryGet<Game::Environment::CameraPositionController>();
        drops = container.TryGet<Game::Drops::DropManager>();
        weapons = container.TryGet<Game::Items::Weapon::WeaponsManager>();
        levels = game->Runtime().FindFirstObjectOfType<Game::Levels::LevelManager>();
        spawner = game->Runtime().FindFirstObjectOfType<Game::Spawn::BallSpawnManager>();
        cannons = game->Runtime().FindFirstObjectOfType<Game::Cannon::CannonManager>();
        return states && hub && camera && drops && weapons && levels && spawner && cannons;
    }

    void StartLevel()
    {
        auto& container = Kestrane::InjectionFramework::ProjectContext::Instance().GetDiContainer();
        container.Get<Game::Data::PlayerDataManager>().Get<Game::Data::LevelData>().Level = 12;
        states->ChangeGameState(GameState::StartPlay);
        game->RunUntil([this] { return states->GetActiveState() == GameState::Playing; }, 30);
        if (states->GetActiveState() != GameState::Playing)
        {
            levels->InitNewLevel();
            states->ChangeGameState(GameState::Playing);
        }
        // Balls land on the cannon all the time at this load: they cost health from a pool that never runs
        // out, so the level stays in play.
        container.Get<Game::Config::RemoteConfigsManager>().CannonHealthConfig().HealthEnabled = true;
        if (Game::Cannon::CannonController* cannon = cannons->GetMainCannon())
        {
            cannon->GetCannonModel()->SetFullHealth(1.0e30f);
            cannon->GetCannonModel()->SetHealth(1.0e30f);
        }
    }

    /// Looked up every frame: the weapons may build a new bullet manager when play begins.
    Game::Items::Weapon::BulletManager::DefaultBulletManager* CurrentBulletManager() const
    {
        return dynamic_cast<Game::Items::Weapon::BulletManager::DefaultBulletManager*>(weapons->BulletManager());
    }

    void TopUp()
    {
        // Strong balls, so the load is balls bouncing and taking hits rather than balls bursting.
        for (std::size_t count = Balls(); count < BallLoad; ++count)
            spawner->SpawnBallFromAnEdge(Game::Ball::BallType::Normal, 2, 1'000'000'000, false);
        if (auto* bulletManager = CurrentBulletManager())
        {
            Game::Cannon::CannonController* cannon = cannons->GetMainCannon();
            const Platform::Vector3 muzzle = cannon != nullptr ? cannon->GetTransform().GetPosition() : Platform::Vector3{};
            for (std::size_t count = Bullets(); count < BulletLoad; count += 10)
            {
                bulletManager->CreateBulletRow(muzzle + Platform::Vector3{0.0f, 0.5f + 0.3f * static_cast<float>(count / 10 % 20), 0.0f},
                                               10, 0.0f, 1.0f);
            }
        }
        burstModel.BallType = Game::Ball::BallType::Normal;
        burstModel.Level = 0;
        for (std::size_t count = Drops(), attempts = 0; count < DropLoad && attempts < 40; count = Drops(), ++attempts)
        {
            const float x = -3.5f + 0.05f * static_cast<float>(attempts * 7 % 140);
            hub->Get<Game::Signals::BallDestroyedSignal>().Dispatch(Platform::Vector3{x, 6.0f, 0.0f}, &burstModel);
        }
    }

    std::unique_ptr<OrbBurst::Testing::HeadlessGame> game;
    std::unique_ptr<Platform::OffscreenDevice> target;
    Game::GameStates::GameStateManager* states = nullptr;
    Kestrane::SignalHub::SignalHub* hub = nullptr;
    Game::Environment::CameraPositionController* camera = nullptr;
    Game::Drops::DropManager* drops = nullptr;
    Game::Items::Weapon::WeaponsManager* weapons = nullptr;
    Game::Levels::LevelManager* levels = nullptr;
    Game::Spawn::BallSpawnManager* spawner = nullptr;
    Game::Cannon::CannonManager* cannons = nullptr;
    Game::Ball::BallModel burstModel;
    double startupToWaiting = 0.0;
    int warmUpFrames = 0;
};

StressScene* scene = nullptr;

struct Samples
{
    std::vector<double> Microseconds;
    std::vector<std::size_t> Allocations;  // of the steady frames
    // Frames in which a pool made a new object for a new peak of the load, or a text cache took a new
    // entry while it was still filling: growth, not steady play. Their allocations are counted apart.
    std::size_t GrowthFrames = 0;
    std::size_t GrowthAllocations = 0;
    // Summed over the frames, for the mean load: bullets come and go in hundreds as rows hit the balls.
    std::size_t Balls = 0, Bullets = 0, Drops = 0;
};
Samples update;
Samples updateAndDraw;

void RunFrames(benchmark::State& state, bool draw, Samples& samples)
{
    samples.Microseconds.reserve(Frames);
    samples.Allocations.reserve(Frames);
    for (auto _ : state)
    {
        const std::uint64_t objectsBefore = Platform::Object::MadeCount();
        const std::size_t textsBefore = scene->CachedTexts();
        const Clock::time_point begin = Clock::now();
        OrbBurst::Testing::AllocationCounter::Start();
        scene->Frame(draw);
        const std::size_t allocations = OrbBurst::Testing::AllocationCounter::Stop();
        samples.Microseconds.push_back(std::chrono::duration<double, std::micro>(Clock::now() - begin).count());
        if (Platform::Object::MadeCount() != objectsBefore || scene->CachedTexts() != textsBefore)
        {
            ++samples.GrowthFrames;
            samples.GrowthAllocations += allocations;
        }
        else
        {
            samples.Allocations.push_back(allocations);
        }
        samples.Balls += scene->Balls();
        samples.Bullets += scene->Bullets();
        samples.Drops += scene->Drops();
    }
}

void BM_UpdateAndContacts(benchmark::State& state) { RunFrames(state, false, update); }
void BM_UpdateContactsAndDraw(benchmark::State& state) { RunFrames(state, true, updateAndDraw); }
BENCHMARK(BM_UpdateAndContacts)->Iterations(Frames)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateContactsAndDraw)->Iterations(DrawnFrames)->Unit(benchmark::kMicrosecond);

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const std::size_t index = std::min(values.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(values.size())));
    return values[index];
}

void PrintRow(const char* name, const Samples& samples)
{
    if (samples.Microseconds.empty())
    {
        std::printf("| %-34s | (not run) |\n", name);
        return;
    }
    std::size_t total = 0, worst = 0, framesWithAllocations = 0;
    for (std::size_t count : samples.Allocations)
    {
        total += count;
        worst = std::max(worst, count);
        framesWithAllocations += count > 0 ? 1 : 0;
    }
    const double perFrame = samples.Allocations.empty() ? 0.0 : static_cast<double>(total) / static_cast<double>(samples.Allocations.size());
    const std::size_t frames = samples.Microseconds.size();
    std::printf("| %-34s | %9.3f | %9.3f | %10.2f | %9zu | %9zu | %6zu (%5zu) | %zu/%zu/%zu |\n", name,
                Percentile(samples.Microseconds, 0.5) / 1000.0, Percentile(samples.Microseconds, 0.99) / 1000.0, perFrame,
                worst, framesWithAllocations, samples.GrowthFrames, samples.GrowthAllocations, samples.Balls / frames,
                samples.Bullets / frames, samples.Drops / frames);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // --allocation-sites=N: after the table, the N call stacks that allocated most in the measured frames.
    std::size_t allocationSites = 0;
    for (int i = 1; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument.rfind("--allocation-sites=", 0) == 0)
            allocationSites = static_cast<std::size_t>(std::strtoul(argument.c_str() + 19, nullptr, 10));
    }
    StressScene stress;
    scene = &stress;
    OrbBurst::Testing::AllocationCounter::TraceSites(allocationSites > 0);
    benchmark::RunSpecifiedBenchmarks();
    OrbBurst::Testing::AllocationCounter::TraceSites(false);
    const bool playing = stress.IsPlaying();
    benchmark::Shutdown();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("\nStress scene: %d warm-up frames, %d frames updated, then %d drawn; load %zu balls, %zu bullets, %zu drops%s\n",
                stress.WarmUpFrames(), Frames, DrawnFrames, BallLoad, BulletLoad, DropLoad,
                playing ? "" : " (WARNING: the level was not in play)");
    std::printf("| %-34s | %9s | %9s | %10s | %9s | %9s | %14s | %s |\n", "frame", "median ms", "p99 ms", "allocs/fr",
                "max/frame", "frames>0", "growth (alloc)", "mean balls/bullets/drops");
    std::printf("|%s|\n", std::string(145, '-').c_str());
    std::printf("(allocations of the steady frames; in a growth frame a pool made an object for a new peak of the load, or a text\n"
                " cache still filling took a new text)\n");
    PrintRow("update + contacts", update);
    PrintRow("update + contacts + draw 1080x1920", updateAndDraw);
    std::printf("\nPeak memory: %.1f MiB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    std::printf("Start-up to the menu (Waiting): %.1f ms\n", stress.StartupMilliseconds());
    std::fflush(stdout);
    OrbBurst::Testing::AllocationCounter::PrintSites(allocationSites);
    return 0;
}
