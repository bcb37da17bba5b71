#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

enum class LogLevel
{
    Debug = 0,
    Warning = 1,
    Error = 2,
};

struct LogLine
{
    LogLevel Level = LogLevel::Debug;
    std::string Text;
};

/// Levelled log to stderr. Rich-text colour tags and tag prefixes ("[InjectionFramework] ") stay in the text as written.
class Log final
{
public:
    static void Debug(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    /// An error with the stack trace the caller has (exception text, routine name...).
    static void Error(std::string_view text, std::string_view stackTrace);
    static void Write(LogLevel level, std::string_view text);

    /// Lines below this level are not printed (they still reach captures).
    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();
    static bool TryParseLevel(std::string_view name, LogLevel& level);
};

/// While alive, every log line is also recorded here; tests assert on exact message texts.
/// Captures nest: the innermost one records, and `EchoToStderr` decides whether the line is still printed.
class LogCapture final
{
public:
    explicit LogCapture(bool echoToStderr = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return m_lines; }
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    std::size_t Count(std::string_view text) const;
    void Clear() { m_lines.clear(); }

private:
    friend class Log;
    std::vector<LogLine> m_lines;
    bool m_echo = false;
    LogCapture* m_outer = nullptr;
};

}  // namespace Platform
