/*
 * Creates the folder, writes the bytes to a temporary sibling, closes it and then renames it over
 * the target. Failures come back as a message.
 */
#include "platform/os/DiskFileWriter.h"

#include <unistd.h>

#include <cstdio>
#include <system_error>

namespace Platform
{

FileWriteResult DiskFileWriter::WriteChecked(const std::filesystem::path& folder, const std::string& name,
                                             std::span<const std::uint8_t> bytes)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return {false, "Could not create folder '" + folder.string() + "': " + error.message()};

    const std::filesystem::path target = folder / name;
    // Sharing the folder avoids a rename across filesystems, and the process id keeps two
    // processes apart.
    const std::filesystem::path temporary = folder / ("." + name + ".tmp" + std::to_string(::getpid()));
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
        return {false, "Could not write '" + target.string() + "'"};
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing flushes buffered bytes, so a full disk may show up only here.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed)
    {
        std::filesystem::remove(temporary, error);
        return {false, "Could not write '" + target.string() + "'"};
    }
    std::filesystem::rename(temporary, target, error);
    if (error)
    {
        // A separate code keeps the rename's error for the message below.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return {false, "Could not replace '" + target.string() + "': " + error.message()};
    }
    return {true, {}};
}

}  // namespace Platform
