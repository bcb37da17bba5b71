#pragma once

#include "platform/os/UrlOpener.h"

namespace Platform
{

/// Hands checked links to the desktop through SDL, which passes the link to the system's opener as one
/// argument of its own (never through a shell), so no character of a link can become a command.
class SdlUrlOpener final : public UrlOpener
{
protected:
    bool Launch(const std::string& url) override;
};

}  // namespace Platform
