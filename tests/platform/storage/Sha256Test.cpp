/*
 * Compares SHA-256 digests of fixed texts with their known hex forms, then checks that the raw
 * bytes and the hex text describe the same digest.
 */
#include "platform/storage/Sha256.h"

#include <gtest/gtest.h>

namespace Platform
{
namespace
{
TEST(Sha256, GivesTheKnownDigestsAsLowerCaseHex)
{
    struct Case
    {
        const char* Text;
        const char* Hex;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"Grüße, 世界", "49837434716aa6f6917104cbba82bd5b8e82a970ddc5bfef7bcc45e3d6ea60b6"},  // hashed as UTF-8 bytes
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sha256::HexDigest(c.Text), c.Hex) << c.Text;
}

TEST(Sha256, RawDigestMatchesItsHex)
{
    const Sha256::Digest digest = Sha256::Hash("abc");
    // The hex digest of "abc" starts with ba and ends with ad, so the first and last bytes pin
    // down the byte order.
    EXPECT_EQ(digest[0], 0xba);
    EXPECT_EQ(digest[31], 0xad);
    EXPECT_EQ(Sha256::ToHex(digest), Sha256::HexDigest("abc"));
}
}  // namespace
}  // namespace Platform
