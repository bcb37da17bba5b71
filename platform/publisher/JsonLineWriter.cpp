/*
 * Builds a JSON object directly as text in the caller's string. Each public field method writes
 * its key through Key, which places the commas, and then its value. The caller must finish with
 * End, once and last, or the object stays open. Keys are not checked for duplicates.
 */
#include "platform/publisher/JsonLineWriter.h"

#include "platform/storage/Json.h"

#include <array>
#include <charconv>
#include <variant>

namespace Platform
{

JsonLineWriter::JsonLineWriter(std::string& out) : m_out(out)
{
    m_out.clear();
    m_out += '{';
}

JsonLineWriter& JsonLineWriter::Text(std::string_view key, std::string_view value)
{
    Key(key);
    Quoted(value);
    return *this;
}

JsonLineWriter& JsonLineWriter::Number(std::string_view key, double value)
{
    Key(key);
    NumberValue(value);
    return *this;
}

JsonLineWriter& JsonLineWriter::Integer(std::string_view key, std::int64_t value)
{
    Key(key);
    IntegerValue(value);
    return *this;
}

JsonLineWriter& JsonLineWriter::Boolean(std::string_view key, bool value)
{
    Key(key);
    m_out += value ? "true" : "false";
    return *this;
}

JsonLineWriter& JsonLineWriter::Properties(std::string_view key, const AnalyticsProperties& properties)
{
    Key(key);
    m_out += '{';
    // Commas go by index here, because m_first tracks only the fields of the outer object.
    for (std::size_t i = 0; i < properties.size(); ++i)
    {
        if (i > 0)
            m_out += ',';
        Quoted(properties[i].Key);
        m_out += ':';
        Value(properties[i].Value);
    }
    m_out += '}';
    return *this;
}

void JsonLineWriter::End() { m_out += '}'; }

// The first key gets no comma and later ones do: Text("a", "x") then Integer("b", 2) gives
// {"a":"x","b":2 until End adds the brace.
void JsonLineWriter::Key(std::string_view key)
{
    if (!m_first)
        m_out += ',';
    m_first = false;
    Quoted(key);
    m_out += ':';
}

void JsonLineWriter::Quoted(std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    m_out += '"';
    for (const char c : text)
    {
        switch (c)
        {
        case '"': m_out += "\\\""; break;
        case '\\': m_out += "\\\\"; break;
        case '\b': m_out += "\\b"; break;
        case '\f': m_out += "\\f"; break;
        case '\n': m_out += "\\n"; break;
        case '\r': m_out += "\\r"; break;
        case '\t': m_out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
            {
                m_out += "\\u00";
                m_out += Hex[(c >> 4) & 0xF];
                m_out += Hex[c & 0xF];
            }
            else
            {
                m_out += c;
            }
        }
    }
    m_out += '"';
}

void JsonLineWriter::Value(const AnalyticsValue& value)
{
    struct Visitor
    {
        JsonLineWriter& Writer;
        void operator()(bool v) const { Writer.m_out += v ? "true" : "false"; }
        void operator()(std::int64_t v) const { Writer.IntegerValue(v); }
        // Through the document's conversions, so a float reads back as its shortest decimal.
        void operator()(float v) const { Writer.NumberValue(Json::FromFloat(v).get<double>()); }
        void operator()(double v) const { Writer.NumberValue(v); }
        void operator()(const std::string& v) const { Writer.Quoted(v); }
    };
    std::visit(Visitor{*this}, value);
}

void JsonLineWriter::NumberValue(double value)
{
    // The conversion comes first because to_chars would write infinity and NaN as words that JSON
    // does not allow. Without a precision it gives the shortest digits that read back as the same
    // double, at most 24 characters, so the buffer suffices. 3.0 comes out as "3" and gains ".0"
    // below; 0.25 stays as it is.
    const double finite = Json::FromDouble(value).get<double>();
    std::array<char, 32> buffer{};
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), finite).ptr;
    const std::string_view digits(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    m_out += digits;
    // A whole number still reads back as a fraction, as a document writes it.
    if (digits.find_first_of(".e") == std::string_view::npos)
        m_out += ".0";
}

void JsonLineWriter::IntegerValue(std::int64_t value)
{
    // The longest value, the smallest 64-bit integer, takes 20 characters with its sign, so the
    // conversion cannot run out of room.
    std::array<char, 24> buffer{};
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    m_out.append(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

}  // namespace Platform
