#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

/// Opens web links in the player's browser. Every link passes `UrlCheck` first; links whose text comes
/// from outside the build (remote configuration) must also point at an allow-listed host.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;

    /// For links shipped with the game (content, localisation tables). True when handed to the browser.
    bool Open(std::string_view url);
    /// For links delivered from outside: refused unless the host is allow-listed.
    bool OpenRemote(std::string_view url);

    void SetAllowedRemoteHosts(std::vector<std::string> hosts) { m_allowedRemoteHosts = std::move(hosts); }
    std::span<const std::string> AllowedRemoteHosts() const { return m_allowedRemoteHosts; }

protected:
    /// Receives only URLs that passed the checks.
    virtual bool Launch(const std::string& url) = 0;

private:
    std::vector<std::string> m_allowedRemoteHosts;
};

}  // namespace Platform
