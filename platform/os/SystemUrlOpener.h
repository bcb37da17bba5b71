#pragma once

#include "platform/os/UrlOpener.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace Platform
{

/// Hands links to the desktop's opener program as one argument of its own (posix_spawn with an argv
/// array, never a shell), so no character of a link can become a command.
class SystemUrlOpener final : public UrlOpener
{
public:
    /// The program is looked up in PATH.
    explicit SystemUrlOpener(std::string program = "xdg-open") : m_program(std::move(program)) {}
    ~SystemUrlOpener() override;
    SystemUrlOpener(const SystemUrlOpener&) = delete;
    SystemUrlOpener& operator=(const SystemUrlOpener&) = delete;

    /// Blocks until every opener started so far has exited (tests; the game never waits for a browser).
    void WaitForChildren();

protected:
    bool Launch(const std::string& url) override;

private:
    // Openers exit soon after handing the link over; reaping them as we go keeps zombies from piling up.
    void ReapFinished();

    std::string m_program;
    std::vector<pid_t> m_children;
};

}  // namespace Platform
