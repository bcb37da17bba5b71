#pragma once

#include "platform/os/UrlOpener.h"

#include <string>
#include <vector>

namespace Platform
{

/// Keeps the links that passed the checks instead of opening them (tests, headless runs).
class RecordingUrlOpener final : public UrlOpener
{
public:
    const std::vector<std::string>& Opened() const { return m_opened; }

protected:
    bool Launch(const std::string& url) override
    {
        m_opened.push_back(url);
        return true;
    }

private:
    std::vector<std::string> m_opened;
};

}  // namespace Platform
