#pragma once

#include "platform/os/FileWriter.h"

namespace Platform
{

/// Writes through a temporary file renamed over the target, so a crash mid-write leaves the old file whole.
class DiskFileWriter final : public FileWriter
{
protected:
    FileWriteResult WriteChecked(const std::filesystem::path& folder, const std::string& name,
                                 std::span<const std::uint8_t> bytes) override;
};

}  // namespace Platform
