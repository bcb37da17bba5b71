#pragma once

#include "app/lib/GameHost.h"

#include "platform/core/DateTime.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Platform
{
class FixedWallClock;
class MemoryKeyValueStore;
}

namespace OrbBurst::Testing
{

/// The whole game booted headless for a scenario test: an in-memory store, a fixed wall clock, a seed,
/// the local publisher with remote texts and data in a fresh temporary folder. Step it frame by frame.
class HeadlessGame final
{
public:
    struct Options
    {
        std::uint64_t Seed = 1;
        Platform::DateTime Now = Platform::DateTime::FromParts(2026, 6, 1, 12, 0, 0, 0).value();
        bool DeveloperKeyboard = false;
        /// The system locale the game sees, as in LANG.
        std::string LocaleName = "en_US.UTF-8";
        /// Saved data of an earlier run, carried into this one (null: a first start).
        const Platform::MemoryKeyValueStore* PreviousRun = nullptr;
    };

    HeadlessGame();
    explicit HeadlessGame(Options options);
    ~HeadlessGame();

    GameHost& Host() { return *m_host; }
    Platform::Runtime& Runtime() { return m_host->GetRuntime(); }
    Platform::MemoryKeyValueStore& Store() { return *m_store; }
    Platform::FixedWallClock& Clock() { return *m_clock; }
    const std::filesystem::path& Folder() const { return m_folder; }

    void RunFrames(int count);
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);

private:
    std::filesystem::path m_folder;
    Platform::MemoryKeyValueStore* m_store = nullptr;
    Platform::FixedWallClock* m_clock = nullptr;
    std::unique_ptr<GameHost> m_host;
};

}  // namespace OrbBurst::Testing
