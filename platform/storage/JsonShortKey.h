#pragma once

namespace Platform
{

/// A key of one or two capital letters under which a field is stored instead of its name; only that key
/// is then read. Checked when compiled: JsonShortKey("Ab") does not build.
class JsonShortKey final
{
public:
    consteval JsonShortKey(const char* key) : m_key(key)  // NOLINT: implicit, so a declaration reads visit("Id", self.Id, "W")
    {
        int length = 0;
        for (; key[length] != '\0'; ++length)
        {
            if (key[length] < 'A' || key[length] > 'Z')
                throw "a short key is made of capital letters";
        }
        if (length < 1 || length > 2)
            throw "a short key has one or two letters";
    }
    const char* Key() const { return m_key; }

private:
    const char* m_key;
};

}  // namespace Platform
