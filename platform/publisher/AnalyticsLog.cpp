/*
 * Turns analytics events into lines of one append-only file. Both append paths count the event,
 * add the time when there is a clock, and end in WriteLine, which opens the file on first use. A
 * failed open is remembered, so later events are still counted but not written.
 */
#include "platform/publisher/AnalyticsLog.h"

#include "platform/core/Log.h"
#include "platform/core/WallClock.h"

#include <system_error>

namespace Platform
{

AnalyticsLog::AnalyticsLog(const std::filesystem::path& dataFolder, const WallClock* clock)
    : m_path(dataFolder.empty() ? std::filesystem::path() : dataFolder / FileName), m_clock(clock)
{
    m_line.reserve(1024);
}

AnalyticsLog::~AnalyticsLog()
{
    if (m_file != nullptr)
        std::fclose(m_file);
}

bool AnalyticsLog::Open()
{
    if (m_file != nullptr)
        return true;
    if (m_path.empty() || m_hasFailed)
        return false;
    std::error_code error;
    std::filesystem::create_directories(m_path.parent_path(), error);
    // Append mode keeps the lines of earlier runs.
    m_file = std::fopen(m_path.c_str(), "ab");
    if (m_file == nullptr)
    {
        // Once: analytics must never get in the way of play.
        m_hasFailed = true;
        Log::Warning("Analytics log '" + m_path.string() + "' could not be opened; events are not kept");
        return false;
    }
    return true;
}

void AnalyticsLog::Append(JsonValue event)
{
    // Counts events handed over, whether or not a line reaches the disk.
    ++m_appended;
    if (const std::optional<std::int64_t> utc = UtcMilliseconds())
        event["utc"] = *utc;
    std::string line = Json::Write(event);
    WriteLine(line);
}

std::optional<std::int64_t> AnalyticsLog::UtcMilliseconds() const
{
    if (m_clock == nullptr)
        return std::nullopt;
    return m_clock->UtcNow().UnixMilliseconds();
}

void AnalyticsLog::WriteLine(std::string& text)
{
    if (!Open())
        return;
    // The newline joins the text first, so line and ending go out in one write.
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), m_file);
    std::fflush(m_file);
}

}  // namespace Platform
