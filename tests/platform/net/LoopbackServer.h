#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace Platform::Testing
{

/// A TCP server on 127.0.0.1 with a port the kernel picks, for the tests of this folder only. It serves
/// at most `maxConnections` connections, each handed to `serve` with its socket, and stops by itself
/// when destroyed. Nothing ever leaves the loopback interface.
class LoopbackServer final
{
public:
    using Serve = std::function<void(int socket, const std::atomic<bool>& stopping)>;

    explicit LoopbackServer(Serve serve, int maxConnections = 1) : m_serve(std::move(serve)), m_maxConnections(maxConnections)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_listener, 4) != 0)
            throw std::runtime_error("loopback server could not listen");
        socklen_t length = sizeof address;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Run(); });
    }

    ~LoopbackServer()
    {
        m_stopping = true;
        m_thread.join();
        ::close(m_listener);
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::uint16_t Port() const { return m_port; }
    int ServedCount() const { return m_served; }

    /// Writes all of `text`; false when the peer went away.
    static bool SendAll(int socket, const std::string& text)
    {
        std::size_t sent = 0;
        while (sent < text.size())
        {
            const ssize_t n = ::send(socket, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    /// Reads until the blank line that ends an HTTP request head (or 200 ms of silence).
    static std::string ReadRequestHead(int socket)
    {
        std::string head;
        char buffer[1024];
        while (head.find("\r\n\r\n") == std::string::npos)
        {
            pollfd entry{socket, POLLIN, 0};
            if (::poll(&entry, 1, 200) <= 0)
                break;
            const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            head.append(buffer, static_cast<std::size_t>(n));
        }
        return head;
    }

    /// Holds the connection open without sending, until the server stops or `seconds` pass.
    static void StaySilent(const std::atomic<bool>& stopping, double seconds)
    {
        for (int slept = 0; !stopping && slept < seconds * 1000; slept += 10)
            ::usleep(10 * 1000);
    }

private:
    void Run()
    {
        while (!m_stopping && m_served < m_maxConnections)
        {
            pollfd entry{m_listener, POLLIN, 0};
            if (::poll(&entry, 1, 20) <= 0)
                continue;
            const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            m_serve(client, m_stopping);
            ::close(client);
            ++m_served;
        }
    }

    Serve m_serve;
    int m_maxConnections;
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_served{0};
    std::thread m_thread;
};

}  // namespace Platform::Testing
