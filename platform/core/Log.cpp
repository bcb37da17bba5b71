/*
 * Passes messages to the innermost LogCapture, if there is one, and to stderr when their level is
 * high enough. Every logging call ends in Write, which reads two globals: the minimum level and
 * the current capture. Captures form a stack through m_outer, and only the top one receives lines.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace Platform
{
namespace
{
LogLevel g_minimumLevel = LogLevel::Warning;
LogCapture* g_capture = nullptr;

const char* LevelPrefix(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Debug: return "debug";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Error(std::string_view text, std::string_view stackTrace)
{
    if (stackTrace.empty())
    {
        Write(LogLevel::Error, text);
        return;
    }
    // Text and trace are joined into one entry, so a capture counts them as a single line.
    std::string line(text);
    line += "\n";
    line += stackTrace;
    Write(LogLevel::Error, line);
}

void Log::Write(LogLevel level, std::string_view text)
{
    bool echo = true;
    if (g_capture != nullptr)
    {
        // Stored before the level test, so a capture also holds lines too minor for stderr.
        g_capture->m_lines.push_back({level, std::string(text)});
        echo = g_capture->m_echo;
    }
    // The length is passed along because a string_view need not end in a null character.
    if (echo && level >= g_minimumLevel)
        std::fprintf(stderr, "[%s] %.*s\n", LevelPrefix(level), static_cast<int>(text.size()), text.data());
}

void Log::SetMinimumLevel(LogLevel level) { g_minimumLevel = level; }
LogLevel Log::MinimumLevel() { return g_minimumLevel; }

// Names match exactly in lower case; on failure `level` is left as it was.
bool Log::TryParseLevel(std::string_view name, LogLevel& level)
{
    if (name == "debug")
        level = LogLevel::Debug;
    else if (name == "warning")
        level = LogLevel::Warning;
    else if (name == "error")
        level = LogLevel::Error;
    else
        return false;
    return true;
}

// Captures must be destroyed in reverse order of creation, since each one puts back the capture it
// found.
LogCapture::LogCapture(bool echoToStderr) : m_echo(echoToStderr), m_outer(g_capture) { g_capture = this; }

LogCapture::~LogCapture() { g_capture = m_outer; }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const
{
    for (const LogLine& line : m_lines)
        if (line.Level == level && line.Text.find(text) != std::string::npos)
            return true;
    return false;
}

// Counts matching lines, not occurrences; an empty text matches every line.
std::size_t LogCapture::Count(std::string_view text) const
{
    std::size_t count = 0;
    for (const LogLine& line : m_lines)
        if (line.Text.find(text) != std::string::npos)
            ++count;
    return count;
}

}  // namespace Platform
