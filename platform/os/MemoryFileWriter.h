#pragma once

#include "platform/os/FileWriter.h"

#include <map>
#include <vector>

namespace Platform
{

/// The in-memory folder of tests: files by their path ("out/Cannon.png"), in path order.
class MemoryFileWriter final : public FileWriter
{
public:
    /// Null when nothing was written under that name.
    const std::vector<std::uint8_t>* Find(const std::filesystem::path& folder, std::string_view name) const;
    const std::map<std::string, std::vector<std::uint8_t>>& Files() const { return m_files; }

protected:
    FileWriteResult WriteChecked(const std::filesystem::path& folder, const std::string& name,
                                 std::span<const std::uint8_t> bytes) override;

private:
    std::map<std::string, std::vector<std::uint8_t>> m_files;
};

}  // namespace Platform
