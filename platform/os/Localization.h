#pragma once

#include "platform/core/Object.h"
#include "platform/os/TextFormat.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Platform
{

/// The game's texts by key, one table per language, and the current language.
///
/// Language codes are compared with ASCII case folded, so "ZH-HANS" (what the language popup stores) and
/// "zh-Hans" (what the first start stores) name one table. A key the current table lacks is looked up in
/// English; a key no table holds comes back as the key itself, which callers test for, with one warning
/// per key for the whole run. Changing the language changes lookups at once; the texts already on screen
/// are told (listeners) when the change is applied, at once or later with `ApplyLanguage`.
/// Main thread only.
class Localization final : public Object
{
public:
    using Table = std::map<std::string, std::string, std::less<>>;
    using ListenerId = std::uint64_t;

    /// The current language until one is chosen, and the table missing keys fall back to.
    static constexpr std::string_view DefaultLanguage = "EN";
    /// The tables' folder below the content folder: one "<code>.json" per language.
    static constexpr std::string_view ContentFolder = "localization";

    /// Reads every "<code>.json" of the folder (a JSON object of key to text; keys starting with '_' are
    /// notes for translators and skipped). Returns the number of tables read; a folder or file that cannot
    /// be read is logged as an error and skipped.
    std::size_t LoadFolder(const std::filesystem::path& folder);
    /// One table from JSON text; false (and an error logged) when it is not an object of texts.
    bool LoadTableText(std::string_view code, std::string_view jsonText);
    /// Adds or replaces one language's table (tests, tools).
    void SetTable(std::string_view code, Table texts);
    void ClearTables();
    bool HasLanguage(std::string_view code) const;
    /// The codes of the loaded tables as their files spell them, in folded-code order.
    std::vector<std::string> GetLanguages() const;

    /// The table's own spelling of the current code ("zh-Hans" after setting "ZH-HANS").
    const std::string& GetCurrentLanguage() const { return m_currentCode; }
    /// An unknown code (no table) selects English, with one warning. With `applyNow` the listeners
    /// re-translate before this returns; otherwise the change waits for `ApplyLanguage`.
    void SetCurrentLanguage(std::string_view code, bool applyNow = false);
    /// Tells every listener to re-translate, and clears the pending change.
    void ApplyLanguage();
    /// A language was set without being applied since.
    bool IsChangePending() const { return m_isChangePending; }

    /// The text of `key` in the current language, else in English, else the key itself (warned once).
    std::string Translate(std::string_view key) const;
    /// The translation used as a format: "{0}", "{1}"... filled from `args` (TextFormat).
    std::string Translate(std::string_view key, std::initializer_list<TextFormat::Arg> args) const;
    /// The stored text (current language, else English), or null; no warning. Allocation free.
    const std::string* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    /// `owner` groups a listener's handlers so they leave together (RemoveAllListeners).
    ListenerId AddListener(const void* owner, std::function<void()> onLanguageApplied);
    void RemoveListener(ListenerId id);
    void RemoveAllListeners(const void* owner);
    std::size_t GetListenerCount() const;

private:
    struct Language
    {
        std::string Code;  // as the file or caller spelled it
        Table Texts;
    };
    struct Listener
    {
        ListenerId Id = 0;
        const void* Owner = nullptr;
        std::function<void()> Handler;
        bool IsRemoved = false;
    };

    const Language* Current() const;
    void CompactListeners();

    std::map<std::string, Language, std::less<>> m_languages;  // by folded code
    std::string m_currentFolded = "en";
    std::string m_currentCode{DefaultLanguage};
    bool m_isChangePending = false;

    std::vector<Listener> m_listeners;
    ListenerId m_nextListenerId = 1;
    int m_notifyDepth = 0;

    // A screen refreshing every second would otherwise repeat the same warning forever.
    mutable std::set<std::string, std::less<>> m_warnedKeys;
};

}  // namespace Platform
