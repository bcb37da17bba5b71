#pragma once

#include <filesystem>

namespace Platform
{

/// The publisher's own counts: launches of the application and finished games. Kept in a small JSON file
/// of the data folder, written whole through a temporary file on every change.
class AnalyticsStorage final
{
public:
    static constexpr const char* FileName = "publisher.json";

    /// An empty folder keeps the counts in memory only.
    explicit AnalyticsStorage(const std::filesystem::path& dataFolder);

    /// Reads the saved counts and counts this launch; once per run, at start-up.
    void RecordLaunch();
    /// A game played to its end, won or lost.
    void RecordGameFinished();

    /// True for the whole first run of an installation (no counts were saved before it).
    bool IsFirstLaunch() const { return m_isFirstLaunch; }
    int LaunchCount() const { return m_launchCount; }
    int GameCount() const { return m_gameCount; }

private:
    void Load();
    void Save() const;

    std::filesystem::path m_path;
    int m_launchCount = 0;
    int m_gameCount = 0;
    bool m_isFirstLaunch = false;
};

}  // namespace Platform
