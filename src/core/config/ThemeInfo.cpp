/*
 * Reads a theme's JSON text into a ThemeInfo. FromText parses the text, then lets ContentFields
 * walk the fields of a working copy with ThemeInfoReader, which looks up each key and picks a
 * ReadValue overload by field type. Errors gain their path from the inside out, list index first
 * and then key, and the caller's object is assigned only after the whole walk succeeds.
 */
#include "src/core/config/ThemeInfo.h"

#include "platform/storage/Json.h"
#include "platform/storage/JsonField.h"

#include <exception>
#include <utility>

namespace Game
{

namespace
{

bool ReadColor(const Platform::JsonValue& json, Platform::Color& color, std::string& error)
{
    if (json.is_string() && Platform::Color::TryParseHex(json.get_ref<const std::string&>().c_str(), color))
        return true;
    error = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
    return false;
}

// Colours and colour lists have their own overloads, which win over the template below for those
// exact types. They must stay declared above ThemeInfoReader to be found from its call.
bool ReadValue(const Platform::JsonValue& json, Platform::Color& color, std::string& error) { return ReadColor(json, color, error); }

bool ReadValue(const Platform::JsonValue& json, std::vector<Platform::Color>& colors, std::string& error)
{
    if (!json.is_array())
    {
        error = "expected a list of colours";
        return false;
    }
    // Collected separately so a bad entry leaves the field untouched. A good list replaces the old
    // one entirely, and an empty array clears it.
    std::vector<Platform::Color> read(json.size());
    for (std::size_t i = 0; i < read.size(); ++i)
    {
        if (!ReadColor(json[i], read[i], error))
        {
            Platform::PrependJsonPath(error, "[" + std::to_string(i) + "]");
            return false;
        }
    }
    colors = std::move(read);
    return true;
}

template <class F>
bool ReadValue(const Platform::JsonValue& json, F& field, std::string& error)
{
    return Platform::JsonField<F>::Read(json, field, error);
}

// Like the storage layer's record reader: a missing key keeps the default, the first bad field stops.
class ThemeInfoReader final
{
public:
    // Keeps a reference, so the parsed value must outlive the reader.
    explicit ThemeInfoReader(const Platform::JsonValue& object) : m_object(object) {}

    template <class F>
    void operator()(const char* key, F& field)
    {
        // ContentFields cannot stop early, so the remaining visits fall through here and the first
        // error is kept.
        if (m_failed)
            return;
        const auto found = m_object.find(key);
        if (found == m_object.end())
            return;
        // A key present with null is not treated as missing: for a colour it is an error.
        if (!ReadValue(*found, field, m_error))
        {
            m_failed = true;
            Platform::PrependJsonPath(m_error, key);
        }
    }

    bool Failed() const { return m_failed; }
    std::string& Error() { return m_error; }

private:
    const Platform::JsonValue& m_object;
    std::string m_error;
    bool m_failed = false;
};

}  // namespace

bool ThemeInfo::FromText(std::string_view text, ThemeInfo& info, std::string& error)
{
    const Platform::JsonResult<Platform::JsonValue> parsed = Platform::Json::Parse(text);
    if (!parsed.HasValue())
    {
        error = parsed.IsError() ? parsed.Error : std::string("the text is empty");
        return false;
    }
    if (!parsed.Value.is_object())
    {
        error = "expected an object";
        return false;
    }
    try
    {
        // Starting from the caller's values is what lets absent keys keep them.
        ThemeInfo read = info;
        ThemeInfoReader reader(parsed.Value);
        ContentFields(read, reader);
        if (reader.Failed())
        {
            error = std::move(reader.Error());
            return false;
        }
        info = std::move(read);
        return true;
    }
    catch (const std::exception& e)  // the field readers may throw on values of the wrong shape
    {
        error = e.what();
        return false;
    }
}

}  // namespace Game
