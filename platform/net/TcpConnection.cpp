/*
 * Opens TCP connections and reads whole replies with non-blocking sockets, so the calling thread
 * blocks only in short polls and in the name lookup. Connect resolves the host and yields an open
 * Socket, or an empty one with the error text filled in; ReadAll then collects bytes until the
 * peer closes, while CanConnect only looks at whether the socket is open. Connecting and reading
 * both wait through WaitFor, which checks for cancellation and the deadline before each poll.
 */
#include "platform/net/TcpConnection.h"

#include "platform/net/NetWorkers.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace Platform
{
namespace
{
using SteadyClock = std::chrono::steady_clock;

// Short enough that quitting is not held up noticeably by a job waiting on a silent peer.
constexpr std::chrono::milliseconds WaitSlice{50};

// Owns one file descriptor and closes it on destruction, so every early return in Connect and
// ReadAll releases it; -1 means none.
class Socket final
{
public:
    Socket() = default;
    explicit Socket(int fd) : m_fd(fd) {}
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(Socket&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    Socket& operator=(Socket&& other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int Fd() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// Frees the getaddrinfo result on each way out of Connect; m_first is null until getaddrinfo fills
// it.
class AddressList final
{
public:
    ~AddressList()
    {
        if (m_first != nullptr)
            ::freeaddrinfo(m_first);
    }
    addrinfo** Out() { return &m_first; }
    const addrinfo* First() const { return m_first; }

private:
    addrinfo* m_first = nullptr;
};

std::string ErrorText(int error)
{
    char buffer[128];
    // This relies on the GNU strerror_r, which returns the text and may leave buffer unused.
    return strerror_r(error, buffer, sizeof buffer);
}

enum class WaitResult
{
    Ready,
    TimedOut,
    Cancelled,
    Failed,
};

// Waits in slices of at most 50 ms so that a cancel is noticed between polls: with 120 ms left it
// polls for up to 50, 50 and then about 20 ms.
WaitResult WaitFor(int fd, short events, SteadyClock::time_point deadline, const NetJobContext& context)
{
    for (;;)
    {
        if (context.IsCancelled())
            return WaitResult::Cancelled;
        const auto now = SteadyClock::now();
        if (now >= deadline)
            return WaitResult::TimedOut;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        // At least 1 ms: a rounded-down 0 would spin without sleeping.
        const int sliceMs = static_cast<int>(std::clamp(left, std::chrono::milliseconds(1), WaitSlice).count());
        pollfd entry{fd, events, 0};
        const int result = ::poll(&entry, 1, sliceMs);
        // Errors and hang-ups also count as ready; the caller's next socket call reveals which it
        // was.
        if (result > 0)
            return WaitResult::Ready;
        if (result < 0 && errno != EINTR)
            return WaitResult::Failed;
    }
}

std::string Describe(WaitResult result, const char* what)
{
    switch (result)
    {
    case WaitResult::TimedOut: return std::string("Timed out while ") + what;
    case WaitResult::Cancelled: return "Cancelled";
    // errno must still hold the value poll left, so Describe has to be called right after WaitFor.
    case WaitResult::Failed: return std::string("Failed while ") + what + ": " + ErrorText(errno);
    case WaitResult::Ready: break;
    }
    return {};
}

// Tries every address the host resolves to until one accepts, all within one deadline.
Socket Connect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout,
               const NetJobContext& context, std::string& error)
{
    if (host.empty() || port == 0)
    {
        error = "No host or port given";
        return {};
    }
    // Started before the name lookup, so the lookup uses up connect time: 1200 ms of a 5000 ms
    // timeout leaves 3800 ms.
    const auto deadline = SteadyClock::now() + timeout;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    AddressList addresses;
    const std::string service = std::to_string(port);
    const int resolved = ::getaddrinfo(host.c_str(), service.c_str(), &hints, addresses.Out());
    if (resolved != 0)
    {
        error = "Could not resolve " + host + ": " + ::gai_strerror(resolved);
        return {};
    }
    error = "Could not connect to " + host + ":" + service;
    for (const addrinfo* address = addresses.First(); address != nullptr; address = address->ai_next)
    {
        Socket socket(::socket(address->ai_family, address->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address->ai_protocol));
        if (!socket.IsOpen())
            continue;
        if (::connect(socket.Fd(), address->ai_addr, address->ai_addrlen) == 0)
            return socket;
        if (errno != EINPROGRESS)
        {
            error += ": " + ErrorText(errno);
            continue;
        }
        const WaitResult waited = WaitFor(socket.Fd(), POLLOUT, deadline, context);
        if (waited != WaitResult::Ready)
        {
            error = Describe(waited, "connecting");
            // A timeout or cancel ends the whole attempt because all addresses share the deadline;
            // a failed poll only moves on to the next address.
            if (waited != WaitResult::Failed)
                return {};
            continue;
        }
        // Writable only means that the connect has ended; SO_ERROR tells whether it succeeded.
        int socketError = 0;
        socklen_t length = sizeof socketError;
        if (::getsockopt(socket.Fd(), SOL_SOCKET, SO_ERROR, &socketError, &length) == 0 && socketError == 0)
            return socket;
        error = "Could not connect to " + host + ":" + service + ": " + ErrorText(socketError);
    }
    return {};
}
}  // namespace

TcpReply TcpConnection::ReadAll(const TcpRequest& request, const NetJobContext& context)
{
    TcpReply reply;
    Socket socket = Connect(request.Host, request.Port, request.ConnectTimeout, context, reply.Error);
    if (!socket.IsOpen())
        return reply;
    // Connect may leave text from an earlier address even when a later one accepts.
    reply.Error.clear();

    const auto deadline = SteadyClock::now() + request.ReadTimeout;
    char buffer[4096];
    for (;;)
    {
        const WaitResult waited = WaitFor(socket.Fd(), POLLIN, deadline, context);
        if (waited != WaitResult::Ready)
        {
            reply.Error = Describe(waited, "reading");
            reply.Text.clear();
            return reply;
        }
        const ssize_t received = ::recv(socket.Fd(), buffer, sizeof buffer, 0);
        // The peer's close is the only successful end, and an empty reply counts as success.
        if (received == 0)
            break;
        if (received < 0)
        {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                continue;
            reply.Error = "Failed while reading: " + ErrorText(errno);
            reply.Text.clear();
            return reply;
        }
        // Checked before appending: with a limit of 65536 and 64000 bytes held, 1536 more fit but
        // 1537 fail.
        if (reply.Text.size() + static_cast<std::size_t>(received) > request.MaxReplyBytes)
        {
            reply.Error = "Reply is longer than " + std::to_string(request.MaxReplyBytes) + " bytes";
            reply.Text.clear();
            return reply;
        }
        reply.Text.append(buffer, static_cast<std::size_t>(received));
    }
    reply.IsOk = true;
    return reply;
}

bool TcpConnection::CanConnect(const std::string& host, std::uint16_t port, std::chrono::milliseconds timeout,
                               const NetJobContext& context)
{
    std::string error;
    // The temporary Socket closes the connection at the end of this statement; the error text is
    // discarded.
    return Connect(host, port, timeout, context, error).IsOpen();
}

}  // namespace Platform
