// The checksum a saved record's text carries: the standard CRC-32, as one more member at the
// end of the record's JSON object, found again only where it was written.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "src/salon/state/RecordChecksum.h"

using hairsalon::RecordChecksum;
using Status = RecordChecksum::Status;

// Seal puts the member in front of the closing brace, and Open must give back the exact text it
// was handed.
TEST(RecordChecksumTest, TheStandardCrc32AsALastMember) {
    EXPECT_EQ(RecordChecksum::Crc32("123456789"), 0xCBF43926u);  // the CRC-32 check value
    EXPECT_EQ(RecordChecksum::Crc32(""), 0u);
    char hex[9];
    // Eight lowercase hex digits padded with zeros, plus the terminator, fill the nine chars. Seal
    // has to use the same form.
    std::snprintf(hex, sizeof hex, "%08x", RecordChecksum::Crc32("{}"));
    EXPECT_EQ(RecordChecksum::Seal("{}"), std::string(R"({"_checksum":")") + hex + "\"}");
    const std::string text = R"({"money":999,"tileReached":7})";
    const std::string sealed = RecordChecksum::Seal(text);
    // The last byte of the text is its closing brace, so everything before it must stay as it was.
    // The 14 characters checked next start with a comma because members come first; for "{}" there
    // is no comma.
    EXPECT_EQ(sealed.substr(0, text.size() - 1), text.substr(0, text.size() - 1));
    EXPECT_EQ(sealed.substr(text.size() - 1, 14), R"(,"_checksum":")");
    for (const std::string& t : {text, std::string("{}")}) {
        const auto opened = RecordChecksum::Open(RecordChecksum::Seal(t));
        EXPECT_EQ(opened.status, Status::Verified) << t;
        EXPECT_EQ(opened.text, t);
    }
}

TEST(RecordChecksumTest, ChangedBytesMismatchAndTextsWithoutTheMemberAreTakenAsTheyAre) {
    const std::string sealed = RecordChecksum::Seal(R"({"money":999})");
    std::string changed = sealed;
    changed[2] ^= 0x01;  // "money" -> "loney"
    EXPECT_EQ(RecordChecksum::Open(changed).status, Status::Mismatch);
    std::string digit = sealed;
    // The sealed text ends in the last digit, a quote and a brace, so size - 3 is that digit.
    // Swapping to 1 or 0 guarantees a different one.
    digit[digit.size() - 3] = digit[digit.size() - 3] == '0' ? '1' : '0';
    EXPECT_EQ(RecordChecksum::Open(digit).status, Status::Mismatch);
    // Neither a value that is not eight hex digits nor a member without a comma before it counts
    // as a seal, so these give Unsealed and not Mismatch.
    for (const std::string& plain : {std::string(R"({"money":999})"), std::string(""), std::string("{}"),
                                     std::string(R"({"_checksum":"xyz"})"), std::string(R"({"a":1 "_checksum":"12345678"})")}) {
        const auto opened = RecordChecksum::Open(plain);
        EXPECT_EQ(opened.status, Status::Unsealed) << plain;
        EXPECT_EQ(opened.text, plain);
    }
}
