/*
 * Boots a complete game for a scenario test and takes it down again. The constructor makes a
 * temporary folder, resets the frameworks' process-wide state, fills the host options and boots
 * the host, so a test can step frames straight away. That state is shared by the whole process, so
 * building or destroying one game also resets it under another that is still alive.
 */
#include "tests/support/HeadlessGame.h"

#include "src/frameworks/injection/CancellationRoot.h"
#include "src/frameworks/injection/ProjectContext.h"
#include "src/frameworks/signals/Signals.h"
#include "src/frameworks/util/IdGenerator.h"

#include "platform/core/FixedWallClock.h"
#include "platform/core/Runtime.h"
#include "platform/os/SystemLocale.h"
#include "platform/publisher/PublisherService.h"
#include "platform/storage/MemoryKeyValueStore.h"

#include <atomic>
#include <unistd.h>

namespace OrbBurst::Testing
{
namespace
{
std::filesystem::path FreshFolder()
{
    // The process id separates test binaries running side by side, the counter separates games
    // within one: process 4711 gets orbburst-test-4711-0, then orbburst-test-4711-1.
    static std::atomic<int> counter{0};
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("orbburst-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a run that ended before its destructor may have left a folder of
    // this name.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "remote_config");
    return folder;
}

// Process-wide state of the frameworks: every scenario starts from a clean process, as the game does.
void ResetProcessState()
{
    Kestrane::InjectionFramework::ProjectContext::ResetForTests();
    Kestrane::InjectionFramework::CancellationRoot::ResetForTests();
    Kestrane::Utility::IdGeneration::IdGenerator::Reset();
}
}  // namespace

HeadlessGame::HeadlessGame() : HeadlessGame(Options{}) {}

HeadlessGame::HeadlessGame(Options options) : m_folder(FreshFolder())
{
    ResetProcessState();
    GameHostOptions hostOptions;
    hostOptions.Settings.Headless = true;
    hostOptions.Settings.Seed = options.Seed;
    hostOptions.Settings.DataDir = m_folder;
    hostOptions.Settings.RemoteConfigDir = m_folder / "remote_config";
    hostOptions.Settings.ContentDir = ORBBURST_CONTENT_DIR;
    hostOptions.Settings.DevKeys = options.DeveloperKeyboard;
    hostOptions.Settings.LogLevel = Platform::Log::MinimumLevel();
    // What an earlier run flushed is what this run finds; anything it left unflushed is lost, as on a device.
    auto store = std::make_unique<Platform::MemoryKeyValueStore>();
    if (options.PreviousRun != nullptr)
        for (const auto& [key, entry] : options.PreviousRun->Committed())
            store->Seed(key, entry);
    // Taken before the move below empties the unique_ptr; it does not own the store, so it must
    // not be used once its owner has destroyed it.
    m_store = store.get();
    auto clock = std::make_unique<Platform::FixedWallClock>(options.Now);
    m_clock = clock.get();
    hostOptions.Store = std::move(store);
    hostOptions.Clock = std::move(clock);
    hostOptions.Locale = std::make_unique<Platform::SystemLocale>(options.LocaleName);
    m_host = std::make_unique<GameHost>(std::move(hostOptions));
    m_host->Boot();
}

HeadlessGame::~HeadlessGame()
{
    // The host goes first, while the process-wide state and the folder it was given still exist.
    m_host.reset();
    ResetProcessState();
    // With the error_code overload a failed delete is not thrown out of the destructor, which
    // would end the test process.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

void HeadlessGame::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        m_host->Step();
}

bool HeadlessGame::RunUntil(const std::function<bool()>& condition, int maxFrames)
{
    return Runtime().RunUntil(condition, maxFrames);
}

}  // namespace OrbBurst::Testing
