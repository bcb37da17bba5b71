/*
 * Pins the format in which saved data is stored. Text goes through Encode into base64, CreateCheck
 * turns that encoded text into 64 hex digits, and IsValid accepts an envelope only while the two
 * still belong together. The tests use fixed inputs and share no state, so they can run in any
 * order.
 */
#include "src/core/data/SavedData.h"

#include "platform/storage/Sha256.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Game::Data
{
namespace
{

TEST(SavedData, CheckIsSixtyFourLowerCaseHexDigits)
{
    for (const std::string text : {"", "eyJhIjoxfQ==", "a longer text with \xC3\xA9 in it"})
    {
        const std::string check = SavedData::CreateCheck(text);
        ASSERT_EQ(check.size(), 64u) << text;
        EXPECT_EQ(check.find_first_not_of("0123456789abcdef"), std::string::npos) << check;
        EXPECT_EQ(SavedData::CreateCheck(text), check);
    }
}

// Every stored envelope depends on the noise constants: this pins them. If it fails, the constants changed
// and every envelope saved before would be skipped.
TEST(SavedData, CheckOfAKnownTextNeverChanges)
{
    EXPECT_EQ(SavedData::CreateCheck("eyJjdXJyZW50TGV2ZWwiOjEyfQ=="), "a9c28a34b7d53f5accae3e2c434497ad96504c32cfb6a3ab94a19fe9799a939a");
}

TEST(SavedData, CheckExchangesDigestBytesButKeepsThem)
{
    const std::string text = "eyJzb3VuZEZ4T24iOnRydWV9";
    std::string plain = Platform::Sha256::HexDigest(text);
    std::string check = SavedData::CreateCheck(text);
    EXPECT_NE(check, plain);
    // Same bytes in another order: compare the two-digit groups as multisets.
    std::vector<std::string> plainBytes;
    std::vector<std::string> checkBytes;
    // A step of two keeps both digits of a byte together: "a9c2" gives "a9" and "c2". Sorting then
    // removes the order, so only a changed, lost or doubled byte makes the lists differ.
    for (std::size_t i = 0; i < 64; i += 2)
    {
        plainBytes.push_back(plain.substr(i, 2));
        checkBytes.push_back(check.substr(i, 2));
    }
    std::sort(plainBytes.begin(), plainBytes.end());
    std::sort(checkBytes.begin(), checkBytes.end());
    EXPECT_EQ(checkBytes, plainBytes);
}

TEST(SavedData, IsValidOnlyWithTheExactCheck)
{
    SavedData envelope;
    envelope.data = SavedData::Encode(R"({"musicOn":true})");
    envelope.check = SavedData::CreateCheck(envelope.data);
    EXPECT_TRUE(envelope.IsValid());

    SavedData oneDigitChanged = envelope;
    // Picks a digit that surely differs, '1' for '0' and '0' for anything else, so the check keeps
    // its length and alphabet and is wrong in one place only.
    oneDigitChanged.check[10] = oneDigitChanged.check[10] == '0' ? '1' : '0';
    EXPECT_FALSE(oneDigitChanged.IsValid());

    SavedData upperCase = envelope;
    for (char& c : upperCase.check)
        c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
    // The hex value is still the same, so this refusal shows that the check is compared as text.
    EXPECT_FALSE(upperCase.IsValid());

    SavedData otherData = envelope;
    otherData.data = SavedData::Encode(R"({"musicOn":false})");
    EXPECT_FALSE(otherData.IsValid());
}

TEST(SavedData, EncodeAndDecodeCarryAsciiText)
{
    const std::string json = R"({"language":"German","activeTheme":"Candy_Canes"})";
    EXPECT_EQ(SavedData::Decode(SavedData::Encode(json)), json);
    EXPECT_EQ(SavedData::Encode("{}"), "e30=");

    // Outside ASCII each character becomes '?', both ways.
    EXPECT_EQ(SavedData::Decode(SavedData::Encode("caf\xC3\xA9 \xE2\x82\xAC")), "caf? ?");
    EXPECT_EQ(SavedData::Decode("/w=="), "?");  // the byte 0xFF

    EXPECT_FALSE(SavedData::Decode("not*base64").has_value());
    // The padding is required: "e30=" stands for "{}" above, but three characters alone are
    // refused.
    EXPECT_FALSE(SavedData::Decode("e30").has_value());
}

}  // namespace
}  // namespace Game::Data
