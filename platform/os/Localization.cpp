/*
 * Loads one text table per language and answers key lookups from the current table, then from
 * English. Tables are stored under the folded code, and the current language is remembered as that
 * code rather than as a pointer, so tables can be replaced or cleared at any time. Setting a
 * language switches lookups at once and marks a change pending; ApplyLanguage clears the mark and
 * runs the listeners. Listener removal only marks entries, and the vector shrinks when no
 * notification is running.
 */
#include "platform/os/Localization.h"

#include "platform/core/Log.h"
#include "platform/storage/Json.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <utility>

namespace Platform
{
namespace
{

// Codes fold in ASCII only: a process locale must never decide whether "ZH-HANS" is "zh-Hans".
std::string FoldCode(std::string_view code)
{
    std::string folded(code);
    for (char& c : folded)
    {
        // Bytes outside A to Z, UTF-8 sequences included, pass through unchanged.
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return folded;
}

// DefaultLanguage folded; a constant, so no static initialisation order is involved.
constexpr std::string_view DefaultFolded = "en";

std::optional<std::string> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return std::nullopt;
    return text;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::size_t Localization::LoadFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        if (it->is_regular_file(error) && it->path().extension() == ".json")
            files.push_back(it->path());
    }
    // A folder that cannot be opened or walked to its end loads nothing, even when some files were
    // already collected.
    if (error)
    {
        Log::Error("[Localization] Cannot read the language folder " + folder.string() + ": " + error.message());
        return 0;
    }
    // Directory order differs between machines; a sorted walk keeps duplicate handling and logs repeatable.
    std::sort(files.begin(), files.end());

    // Counts files, not languages: "zh-Hans.json" and "zh-hans.json" fold to one table, the later
    // in sort order replaces the earlier, and both are counted.
    std::size_t loaded = 0;
    for (const std::filesystem::path& file : files)
    {
        const std::optional<std::string> text = ReadFile(file);
        if (!text)
        {
            Log::Error("[Localization] Cannot read the language file " + file.string());
            continue;
        }
        if (LoadTableText(file.stem().string(), *text))
            ++loaded;
    }
    if (loaded == 0)
        Log::Error("[Localization] No language table in " + folder.string());
    return loaded;
}

bool Localization::LoadTableText(std::string_view code, std::string_view jsonText)
{
    const JsonResult<JsonValue> parsed = Json::Parse(jsonText);
    if (parsed.IsError())
    {
        Log::Error("[Localization] Language table " + Quoted(code) + " is not valid JSON: " + parsed.Error);
        return false;
    }
    if (!parsed.HasValue() || !parsed.Value.is_object())
    {
        Log::Error("[Localization] Language table " + Quoted(code) + " is not an object of texts");
        return false;
    }
    // Filled locally and handed over at the end, so text that fails the checks above leaves an
    // existing table of this language untouched.
    Table texts;
    for (const auto& [key, value] : parsed.Value.items())
    {
        if (key.empty() || key.front() == '_')
            continue;
        // Only this entry is dropped and the table still loads, so the key falls back to English
        // like any missing one.
        if (!value.is_string())
        {
            Log::Warning("[Localization] Text " + Quoted(key) + " of language " + Quoted(code) + " is not a string");
            continue;
        }
        texts.insert_or_assign(key, value.get<std::string>());
    }
    SetTable(code, std::move(texts));
    return true;
}

void Localization::SetTable(std::string_view code, Table texts)
{
    std::string folded = FoldCode(code);
    // Creates the entry or reuses it. Replacing the texts frees the old ones, so pointers that
    // Find returned into this table end here.
    Language& language = m_languages[folded];
    language.Code = std::string(code);
    language.Texts = std::move(texts);
    // Keeps the reported code in step when the current language is loaded again under another
    // spelling.
    if (folded == m_currentFolded)
        m_currentCode = language.Code;
}

// The current code stays, so loading that language again restores its texts; until then Translate
// returns the keys.
void Localization::ClearTables() { m_languages.clear(); }

bool Localization::HasLanguage(std::string_view code) const { return m_languages.contains(FoldCode(code)); }

std::vector<std::string> Localization::GetLanguages() const
{
    std::vector<std::string> codes;
    codes.reserve(m_languages.size());
    for (const auto& [folded, language] : m_languages)
        codes.push_back(language.Code);
    return codes;
}

// With no French table, "FR" folds to "fr", is not found, and the current code becomes "en" after
// a warning. English itself is accepted without a table and without a warning, and is then
// reported as DefaultLanguage. The change is marked pending even when the language is the same as
// before.
void Localization::SetCurrentLanguage(std::string_view code, bool applyNow)
{
    std::string folded = FoldCode(code);
    auto found = m_languages.find(folded);
    if (found == m_languages.end() && folded != DefaultFolded)
    {
        Log::Warning("[Localization] No texts for language " + Quoted(code) + "; showing " +
                     std::string(DefaultLanguage));
        folded = DefaultFolded;
        found = m_languages.find(folded);
    }
    m_currentFolded = std::move(folded);
    m_currentCode = found != m_languages.end() ? found->second.Code : std::string(DefaultLanguage);
    m_isChangePending = true;
    if (applyNow)
        ApplyLanguage();
}

void Localization::ApplyLanguage()
{
    // Cleared before the handlers run, so a language set by a handler without applying it is still
    // pending afterwards.
    m_isChangePending = false;
    // A depth rather than a flag, because a handler may set a language with applyNow and so start
    // a nested notification.
    ++m_notifyDepth;
    // Listeners added meanwhile wait for the next change; removed ones are skipped at once, because their
    // owner may already be gone.
    const std::size_t count = m_listeners.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        if (m_listeners[i].IsRemoved)
            continue;
        // A copy: the handler may add listeners, which can move the vector's elements.
        const std::function<void()> handler = m_listeners[i].Handler;
        // A handler that throws a standard exception is logged, and the listeners after it still
        // run.
        try
        {
            handler();
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("[Localization] Exception in a language listener: ") + e.what());
        }
    }
    --m_notifyDepth;
    CompactListeners();
}

const Localization::Language* Localization::Current() const
{
    auto found = m_languages.find(m_currentFolded);
    return found != m_languages.end() ? &found->second : nullptr;
}

// The pointer refers to the stored text, so it lasts only until that table is replaced or cleared.
const std::string* Localization::Find(std::string_view key) const
{
    if (const Language* current = Current())
    {
        if (auto found = current->Texts.find(key); found != current->Texts.end())
            return &found->second;
    }
    // When English is current, its table was already searched above.
    if (m_currentFolded != DefaultFolded)
    {
        if (auto english = m_languages.find(DefaultFolded); english != m_languages.end())
        {
            if (auto found = english->second.Texts.find(key); found != english->second.Texts.end())
                return &found->second;
        }
    }
    return nullptr;
}

std::string Localization::Translate(std::string_view key) const
{
    if (const std::string* text = Find(key))
        return *text;
    // The insert reports true only the first time a key is seen, which limits the warning to one
    // per key. An empty key comes back empty and unwarned.
    if (!key.empty() && m_warnedKeys.insert(std::string(key)).second)
        Log::Warning("[Localization] No text for key " + Quoted(key));
    return std::string(key);
}

std::string Localization::Translate(std::string_view key, std::initializer_list<TextFormat::Arg> args) const
{
    // A key without a text becomes the format itself.
    return TextFormat::Format(Translate(key), args);
}

Localization::ListenerId Localization::AddListener(const void* owner, std::function<void()> onLanguageApplied)
{
    // Ids count up from 1 and are not handed out again, so removing with an old id cannot hit a
    // newer listener.
    const ListenerId id = m_nextListenerId++;
    m_listeners.push_back(Listener{.Id = id, .Owner = owner, .Handler = std::move(onLanguageApplied)});
    return id;
}

void Localization::RemoveListener(ListenerId id)
{
    // Marking instead of erasing lets a handler remove itself or others while ApplyLanguage is
    // walking the vector.
    for (Listener& listener : m_listeners)
    {
        if (listener.Id == id)
            listener.IsRemoved = true;
    }
    CompactListeners();
}

void Localization::RemoveAllListeners(const void* owner)
{
    for (Listener& listener : m_listeners)
    {
        if (listener.Owner == owner)
            listener.IsRemoved = true;
    }
    CompactListeners();
}

std::size_t Localization::GetListenerCount() const
{
    return static_cast<std::size_t>(
        std::count_if(m_listeners.begin(), m_listeners.end(), [](const Listener& l) { return !l.IsRemoved; }));
}

// Only outside a notification: erasing while ApplyLanguage walks by index would skip listeners.
void Localization::CompactListeners()
{
    // Entries marked during a notification stay until the outermost ApplyLanguage brings the depth
    // back to 0 and calls this again.
    if (m_notifyDepth > 0)
        return;
    std::erase_if(m_listeners, [](const Listener& listener) { return listener.IsRemoved; });
}

}  // namespace Platform
