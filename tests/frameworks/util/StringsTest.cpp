#include "src/frameworks/util/Strings.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
{
namespace
{
TEST(Strings, SubstringAfterLastIndexOf)
{
    struct Case
    {
        const char* Text;
        const char* Separator;
        const char* Expected;
    };
    const Case cases[] = {
        {"a/b/c", "/", "c"},
        {"a/b/", "/", ""},
        {"abc", "/", "abc"},        // a one-character separator that does not occur keeps everything
        {"a::b::c", "::", "c"},
        {"abcdef", "::", "bcdef"},  // not found: the first (length - 1) characters go
        {"\xC3\xA9t\xC3\xA9", "xyz", "\xC3\xA9"},  // counted in code points, never splitting one
        {"abc", "", "abc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Expected, Strings::SubstringAfterLastIndexOf(c.Text, c.Separator)) << c.Text << " / " << c.Separator;

    EXPECT_THROW(Strings::SubstringAfterLastIndexOf("a", "xyz"), std::out_of_range);
}

}  // namespace
}  // namespace Kitloom::Assembly::Miscellaneous::ExtensionMethods
