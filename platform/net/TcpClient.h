#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Platform
{

struct TcpRequest
{
    std::string Host;
    std::uint16_t Port = 0;
    std::chrono::milliseconds ConnectTimeout{5000};
    /// For the whole reply after connecting, so a peer that trickles bytes cannot hold a worker forever.
    std::chrono::milliseconds ReadTimeout{5000};
    std::size_t MaxReplyBytes = 64 * 1024;
};

struct TcpReply
{
    bool IsOk = false;
    std::string Text;   // everything the peer sent before closing
    std::string Error;  // empty when IsOk
};

/// Connects, reads until the peer closes and hands the reply back on the main thread (the daytime service).
class TcpClient
{
public:
    virtual ~TcpClient() = default;
    virtual void ReadAll(const TcpRequest& request, std::function<void(TcpReply)> onDone) = 0;
};

}  // namespace Platform
