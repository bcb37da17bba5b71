#pragma once

#include "platform/publisher/AnalyticsEvents.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform
{

/// Writes one JSON object, field by field in the order given, into a text the caller keeps and reuses:
/// the analytics lines sent in play (a diamond collected) are written this way, since building a
/// document for each would allocate every time. Numbers and texts read back as a document's would.
class JsonLineWriter final
{
public:
    /// Clears `out` and opens the object.
    explicit JsonLineWriter(std::string& out);

    JsonLineWriter& Text(std::string_view key, std::string_view value);
    /// Not finite numbers are written as the largest finite one of their sign (0 for NaN), as documents do.
    JsonLineWriter& Number(std::string_view key, double value);
    JsonLineWriter& Integer(std::string_view key, std::int64_t value);
    JsonLineWriter& Boolean(std::string_view key, bool value);
    /// An object of the properties, in their order.
    JsonLineWriter& Properties(std::string_view key, const AnalyticsProperties& properties);
    /// Closes the object.
    void End();

private:
    void Key(std::string_view key);
    void Quoted(std::string_view text);
    void Value(const AnalyticsValue& value);
    void NumberValue(double value);
    void IntegerValue(std::int64_t value);

    std::string& m_out;
    bool m_first = true;
};

}  // namespace Platform
