/*
 * Checks a file name and only then passes the bytes to the subclass's WriteChecked, so no
 * implementation sees a refused name.
 */
#include "platform/os/FileWriter.h"

namespace Platform
{

FileWriteResult FileWriter::WriteFile(const std::filesystem::path& folder, std::string_view name,
                                      std::span<const std::uint8_t> bytes)
{
    if (!IsSafeFileName(name))
        return {false, "Refused file name '" + std::string(name.substr(0, MaxNameBytes)) + "'"};
    return WriteChecked(folder, std::string(name), bytes);
}

bool FileWriter::IsSafeFileName(std::string_view name)
{
    if (name.empty() || name.size() > MaxNameBytes || name == ".")
        return false;
    // The explicit length 3 keeps the NUL in the set; a plain literal would end before it.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
        return false;
    return name.find("..") == std::string_view::npos;
}

}  // namespace Platform
