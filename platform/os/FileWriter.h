#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace Platform
{

struct FileWriteResult
{
    bool IsOk = false;
    std::string Error;  // empty when IsOk
};

/// Writes whole files into a folder the caller chose (a command-line option). The file name often comes
/// from content (a skin's template name), so it must name a file inside that folder and nothing else.
class FileWriter
{
public:
    static constexpr std::size_t MaxNameBytes = 200;  // leaves room for the temporary name beside it

    virtual ~FileWriter() = default;

    /// Creates the folder when missing and replaces an existing file of that name.
    FileWriteResult WriteFile(const std::filesystem::path& folder, std::string_view name,
                              std::span<const std::uint8_t> bytes);

    /// Refuses empty names, separators ('/' and '\'), any "..", NUL and over-long names.
    static bool IsSafeFileName(std::string_view name);

protected:
    virtual FileWriteResult WriteChecked(const std::filesystem::path& folder, const std::string& name,
                                         std::span<const std::uint8_t> bytes) = 0;
};

}  // namespace Platform
