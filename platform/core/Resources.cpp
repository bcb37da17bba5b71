/*
 * Keeps templates in a path-ordered map and reads text from registered entries or the content
 * folder. LoadText tries the registered entries first, and LoadLines splits whatever it returns.
 * Template pointers handed out point into the map, so they survive later registrations, but
 * registering the same path again overwrites the template they point at.
 */
#include "platform/core/Resources.h"

#include <fstream>
#include <sstream>

namespace Platform
{
namespace
{
std::string LastSegment(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Asset paths come from content and code, never from players; still, nothing may climb out of the folder.
bool IsSafeRelative(const std::string& path)
{
    if (path.empty() || path.front() == '/')
        return false;
    // Refuses two dots anywhere, even inside a name such as "a..b".
    return path.find("..") == std::string::npos;
}
}  // namespace

Resources::Resources(std::filesystem::path contentRoot) : m_contentRoot(std::move(contentRoot)) {}

void Resources::RegisterTemplate(const std::string& path, std::function<void(SceneObject&)> build)
{
    m_templates[path] = Template{path, LastSegment(path), std::move(build)};
}

const Template* Resources::LoadTemplate(const std::string& path) const
{
    auto it = m_templates.find(path);
    return it == m_templates.end() ? nullptr : &it->second;
}

std::vector<const Template*> Resources::LoadAllTemplates(const std::string& folder) const
{
    std::vector<const Template*> result;
    // The closing slash keeps "Prefabs/Drop" from matching "Prefabs/Drops/Coin". An empty folder
    // matches every template.
    const std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
    // Keys are sorted, so matches sit side by side and the first mismatch ends the search.
    for (auto it = m_templates.lower_bound(prefix); it != m_templates.end(); ++it)
    {
        if (it->first.compare(0, prefix.size(), prefix) != 0)
            break;
        result.push_back(&it->second);
    }
    return result;
}

std::optional<std::string> Resources::LoadText(const std::string& path) const
{
    if (auto it = m_texts.find(path); it != m_texts.end())
        return it->second;
    if (m_contentRoot.empty() || !IsSafeRelative(path))
        return std::nullopt;
    // The order decides which file wins: "items.json" hides "items.txt". The empty extension lets
    // a path carry its own.
    for (const char* extension : {".json", ".txt", ""})
    {
        std::ifstream file(m_contentRoot / (path + extension), std::ios::binary);
        if (!file)
            continue;
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> Resources::LoadLines(const std::string& path) const
{
    std::optional<std::string> text = LoadText(path);
    if (!text)
        return std::nullopt;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text->size())
    {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos)
            end = text->size();
        std::string line = text->substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Drops only the empty piece after a final newline: "a\n\nb\n" gives "a", "" and "b".
        // Empty text gives an empty list, not nullopt.
        if (end < text->size() || !line.empty())
            lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

}  // namespace Platform
