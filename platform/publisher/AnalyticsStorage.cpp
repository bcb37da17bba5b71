/*
 * Keeps two counters in memory and mirrors them to a small JSON file after each change.
 * RecordLaunch has to come first, because it loads the saved counts that later saves write back. A
 * missing or damaged file gives counts of zero, and a failed save only logs a warning.
 */
#include "platform/publisher/AnalyticsStorage.h"

#include "platform/core/Log.h"
#include "platform/storage/Json.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

namespace Platform
{
namespace
{
// Stops at the largest int, since going past it would be signed overflow.
int Increment(int count) { return count < std::numeric_limits<int>::max() ? count + 1 : count; }

// A missing key, a value that does not read as a 32-bit integer, or a negative one gives 0: -3
// reads as 0, 7 as 7.
int ReadCount(const JsonValue& object, const char* key)
{
    if (!object.contains(key))
        return 0;
    const std::optional<std::int32_t> value = Json::ReadInt32(object[key]);
    return value && *value > 0 ? *value : 0;
}
}  // namespace

AnalyticsStorage::AnalyticsStorage(const std::filesystem::path& dataFolder)
    : m_path(dataFolder.empty() ? std::filesystem::path() : dataFolder / FileName)
{
}

void AnalyticsStorage::RecordLaunch()
{
    // Loading comes before counting; otherwise the save below would replace the stored totals with
    // 1 and 0.
    Load();
    m_launchCount = Increment(m_launchCount);
    Save();
}

void AnalyticsStorage::RecordGameFinished()
{
    m_gameCount = Increment(m_gameCount);
    Save();
}

void AnalyticsStorage::Load()
{
    std::error_code error;
    if (m_path.empty() || !std::filesystem::exists(m_path, error))
    {
        m_isFirstLaunch = true;
        return;
    }
    std::ifstream file(m_path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const JsonResult<JsonValue> parsed = Json::Parse(text, {.MaxBytes = 4096, .MaxDepth = 4});
    // A damaged file still shows that the game ran here before; the counts start again from zero.
    if (!parsed.HasValue() || !parsed.Value.is_object())
    {
        Log::Warning("Publisher storage '" + m_path.string() + "' could not be read; its counts start from zero");
        return;
    }
    m_launchCount = ReadCount(parsed.Value, "LaunchCount");
    m_gameCount = ReadCount(parsed.Value, "GameCount");
}

void AnalyticsStorage::Save() const
{
    if (m_path.empty())
        return;
    JsonValue object = JsonValue::object();
    object["LaunchCount"] = m_launchCount;
    object["GameCount"] = m_gameCount;
    const std::string text = Json::Write(object);

    std::error_code error;
    std::filesystem::create_directories(m_path.parent_path(), error);
    // The temporary file sits beside the target, so the rename stays in one folder and replaces
    // the old file in a single step. The process id keeps two running processes from writing the
    // same temporary file.
    const std::filesystem::path temporary = m_path.string() + ".tmp" + std::to_string(::getpid());
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    bool isWritten = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Closing flushes buffered bytes, so a full disk may show only here. The close stands first in
    // the condition so that it also runs after a short write.
    if (file != nullptr)
        isWritten = std::fclose(file) == 0 && isWritten;
    if (isWritten)
        std::filesystem::rename(temporary, m_path, error);
    if (!isWritten || error)
    {
        std::filesystem::remove(temporary, error);
        Log::Warning("Publisher storage '" + m_path.string() + "' could not be written");
    }
}

}  // namespace Platform
