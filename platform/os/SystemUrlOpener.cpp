/*
 * Starts the opener program as a child process for each link without waiting for it, and keeps the
 * process ids. Finished children are collected at the next Launch or at destruction, while
 * WaitForChildren blocks until all have ended.
 */
#include "platform/os/SystemUrlOpener.h"

#include "platform/core/Log.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace Platform
{

SystemUrlOpener::~SystemUrlOpener() { ReapFinished(); }

bool SystemUrlOpener::Launch(const std::string& url)
{
    ReapFinished();
    // argv takes pointers to mutable characters, hence the local copies.
    std::string program = m_program;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};

    // The opener must not read the game's input; its output goes where the game's goes.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so errno is not used here.
    if (error != 0)
    {
        char buffer[128];
        Log::Warning("Could not start the link opener '" + m_program + "': " + strerror_r(error, buffer, sizeof buffer));
        return false;
    }
    m_children.push_back(child);
    return true;
}

void SystemUrlOpener::ReapFinished()
{
    std::erase_if(m_children, [](pid_t child) {
        int status = 0;
        const pid_t result = waitpid(child, &status, WNOHANG);
        // A result of 0 means still running and keeps the id; ECHILD means there is no such child
        // left to wait for.
        return result == child || (result < 0 && errno == ECHILD);
    });
}

void SystemUrlOpener::WaitForChildren()
{
    for (pid_t child : m_children)
    {
        int status = 0;
        // A signal can interrupt the wait, so it is retried.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR)
        {
        }
    }
    m_children.clear();
}

}  // namespace Platform
