#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Utils
{

/// Where network time is asked for: the content asset "NetworkTimeSettings", defaults here. Public,
/// well-known services only; the web endpoints are asked in turn and only their "date" header is read.
struct NetworkTimeSettings
{
    static constexpr std::string_view AssetPath = "NetworkTimeSettings";

    std::string NistServer = "time.nist.gov";  // daytime protocol
    std::uint16_t NistPort = 13;               // the daytime port; another only for a server of our own
    std::vector<std::string> TimeServers{"https://www.google.com/generate_204", "https://www.cloudflare.com/cdn-cgi/trace"};

    /// The asset over these defaults. A missing asset keeps the defaults quietly; one that cannot be read,
    /// or that names no daytime host or port or no web endpoint, is logged and keeps them too.
    static NetworkTimeSettings Load();

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit)
    {
        visit("NistServer", self.NistServer);
        visit("NistPort", self.NistPort);
        visit("TimeServers", self.TimeServers);
    }
};

}  // namespace Game::Utils
