/*
 * Stores each written file in a map keyed by its normalised path, replacing earlier bytes of the
 * same path.
 */
#include "platform/os/MemoryFileWriter.h"

namespace Platform
{

const std::vector<std::uint8_t>* MemoryFileWriter::Find(const std::filesystem::path& folder, std::string_view name) const
{
    // Must build the key exactly as WriteChecked does; normalising makes "out/./a.png" and
    // "out/a.png" one file.
    const auto found = m_files.find((folder / name).lexically_normal().string());
    return found == m_files.end() ? nullptr : &found->second;
}

FileWriteResult MemoryFileWriter::WriteChecked(const std::filesystem::path& folder, const std::string& name,
                                               std::span<const std::uint8_t> bytes)
{
    m_files[(folder / name).lexically_normal().string()].assign(bytes.begin(), bytes.end());
    return {true, {}};
}

}  // namespace Platform
