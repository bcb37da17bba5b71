/*
 * Checks the encoder and decoder against fixed pairs, generated binary data and malformed texts,
 * for which Decode must return an empty optional instead of partial bytes.
 */
#include "platform/storage/Base64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace Platform
{
namespace
{
TEST(Base64, EncodesAndDecodesTheStandardVectors)
{
    struct Case
    {
        const char* Bytes;
        const char* Text;
    };
    const Case cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {"{\"soundFxOn\":true}", "eyJzb3VuZEZ4T24iOnRydWV9"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Base64::Encode(c.Bytes), c.Text) << c.Bytes;
        // An empty optional never equals a string, so a refused text fails here as well.
        EXPECT_EQ(Base64::Decode(c.Text), std::string(c.Bytes)) << c.Text;
    }
}

TEST(Base64, RoundTripsBinaryAcrossChunkBoundaries)
{
    // 12288 is 4096 groups of three bytes. Its neighbours leave 2 and 1 bytes over, so both
    // padding lengths occur right beside that size.
    for (const std::size_t length : {std::size_t{1}, std::size_t{12287}, std::size_t{12288}, std::size_t{12289}, std::size_t{40000}})
    {
        std::string bytes(length, '\0');
        std::uint32_t state = 7;
        for (char& byte : bytes)
        {
            state = state * 1664525u + 1013904223u;
            // The top byte is used because the low bits of such a generator repeat after few
            // steps.
            byte = static_cast<char>(state >> 24);
        }
        const std::string text = Base64::Encode(bytes);
        // For example, 12289 bytes need 12291 / 3 = 4097 groups, which is 16388 characters.
        EXPECT_EQ(text.size(), (length + 2) / 3 * 4);
        EXPECT_EQ(Base64::Decode(text), bytes) << length;
    }
}

TEST(Base64, SkipsWhiteSpaceAndRejectsAnythingElseThatIsNotBase64)
{
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy"), "foobar");
    EXPECT_EQ(Base64::Decode(" Zg== "), "f");

    const char* invalid[] = {"Zg", "Zg=", "Z===", "====", "=Zm9", "Zm9v!A==", "Zg==Zg==", "Zm9vYg=a", "Zm-_", "Zm9v\x80"};
    for (const char* text : invalid)
        EXPECT_FALSE(Base64::Decode(text).has_value()) << text;
}
}  // namespace
}  // namespace Platform
