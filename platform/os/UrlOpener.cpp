#include "platform/os/UrlOpener.h"

#include "platform/core/Log.h"
#include "platform/os/UrlCheck.h"

namespace Platform
{

bool UrlOpener::Open(std::string_view url)
{
    if (!UrlCheck::IsWebUrl(url))
    {
        // The text itself stays out of the log: it failed the check and may hold anything.
        Log::Warning("Refused to open a link that is not a plain http or https address");
        return false;
    }
    return Launch(std::string(url));
}

bool UrlOpener::OpenRemote(std::string_view url)
{
    const std::optional<std::string> host = UrlCheck::WebHost(url);
    if (!host)
    {
        Log::Warning("Refused to open a link that is not a plain http or https address");
        return false;
    }
    if (!UrlCheck::IsHostAllowed(*host, m_allowedRemoteHosts))
    {
        Log::Warning("Refused to open a link to a host that is not allow-listed: " + *host);
        return false;
    }
    return Launch(std::string(url));
}

}  // namespace Platform
