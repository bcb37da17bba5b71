#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Platform
{

class SceneObject;

/// A template: a registered builder that fills a fresh root object with components and children.
struct Template
{
    std::string Path;
    std::string Name;  // the last segment of the path; instances are named after it
    std::function<void(SceneObject&)> Build;
};

/// The built-in resource store: templates and value assets by path. A missing path yields none and the
/// caller logs. Text assets are read from the content folder as "<path>.json" or "<path>.txt".
class Resources final
{
public:
    explicit Resources(std::filesystem::path contentRoot = {});

    const std::filesystem::path& ContentRoot() const { return m_contentRoot; }
    void SetContentRoot(std::filesystem::path root) { m_contentRoot = std::move(root); }

    void RegisterTemplate(const std::string& path, std::function<void(SceneObject&)> build);
    const Template* LoadTemplate(const std::string& path) const;
    /// Every template whose path lies in `folder` ("Prefabs/GenericDrops"), in path order.
    std::vector<const Template*> LoadAllTemplates(const std::string& folder) const;

    /// Typed value assets (parsed records, the audio database...). Registering again replaces.
    template <class T>
    void RegisterAsset(const std::string& path, std::shared_ptr<const T> asset)
    {
        m_assets[path] = Entry{std::type_index(typeid(T)), std::move(asset)};
    }
    template <class T>
    const T* LoadAsset(const std::string& path) const
    {
        auto it = m_assets.find(path);
        if (it == m_assets.end() || it->second.Type != std::type_index(typeid(T)))
            return nullptr;
        return static_cast<const T*>(it->second.Value.get());
    }

    /// Test overrides win over files.
    void RegisterText(const std::string& path, std::string text) { m_texts[path] = std::move(text); }
    std::optional<std::string> LoadText(const std::string& path) const;
    std::optional<std::vector<std::string>> LoadLines(const std::string& path) const;

private:
    struct Entry
    {
        std::type_index Type = std::type_index(typeid(void));
        std::shared_ptr<const void> Value;
    };

    std::filesystem::path m_contentRoot;
    std::map<std::string, Template> m_templates;
    std::map<std::string, Entry> m_assets;
    std::map<std::string, std::string> m_texts;
};

}  // namespace Platform
