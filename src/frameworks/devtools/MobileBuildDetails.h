#pragma once

#include <string>

namespace Pelacor::BuildInfo
{

/// The build's own version label, as the build's asset sets it.
struct MobileBuildDetails
{
    std::string buildVersion;
};

}  // namespace Pelacor::BuildInfo
