#pragma once

#include "platform/publisher/JsonLineWriter.h"
#include "platform/storage/Json.h"

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace Platform
{

class WallClock;

/// Appends analytics events as JSON lines to analytics.jsonl in the data folder, flushed per line so a
/// crash loses nothing already sent. Shared by the publisher stand-in and the engine analytics sink.
class AnalyticsLog final
{
public:
    static constexpr const char* FileName = "analytics.jsonl";

    /// An empty folder keeps nothing (tests that do not read the log). With a clock, each line gets "utc"
    /// in Unix milliseconds; the clock must outlive the log.
    explicit AnalyticsLog(const std::filesystem::path& dataFolder, const WallClock* clock = nullptr);
    ~AnalyticsLog();
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    void Append(JsonValue event);
    /// Appends a line written without a document: `write` fills a JsonLineWriter over the log's reused
    /// text, and the log adds "utc" and closes the object.
    template <class Write>
    void AppendWritten(Write&& write)
    {
        ++m_appended;
        JsonLineWriter line(m_line);
        write(line);
        if (const std::optional<std::int64_t> utc = UtcMilliseconds())
            line.Integer("utc", *utc);
        line.End();
        WriteLine(m_line);
    }

    const std::filesystem::path& FilePath() const { return m_path; }
    std::size_t AppendedCount() const { return m_appended; }

private:
    bool Open();
    std::optional<std::int64_t> UtcMilliseconds() const;
    void WriteLine(std::string& text);

    std::filesystem::path m_path;
    const WallClock* m_clock;
    std::FILE* m_file = nullptr;
    std::size_t m_appended = 0;
    std::string m_line;  // reused by every line written without a document
    bool m_hasFailed = false;
};

}  // namespace Platform
