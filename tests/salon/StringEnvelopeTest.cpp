/*
 * Checks the binary envelope that carries one text: 22 fixed bytes, a length of variable size, the
 * text and an end byte 0x0B. The first two tests fix the bytes that Encode must produce, and the
 * second also decodes them again. The last test damages a good envelope in one place at a time and
 * expects Decode to throw DataFileError.
 */
#include <gtest/gtest.h>

#include "src/salon/state/DataFileError.h"
#include "src/salon/state/StringEnvelope.h"

using hairsalon::DataFileError;
using hairsalon::StringEnvelope;

namespace {

// Builds a string from byte values. Appending one by one keeps the zero bytes, where a C string
// literal would end at the first.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

}  // namespace

TEST(StringEnvelope, LayoutIsHeaderStringRecordLengthTextAndEnd) {
    const std::string encoded = StringEnvelope::Encode("{\"a\":1}");
    const std::string expected = Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00,
                                        0x00, 0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x07}) +
                                 "{\"a\":1}" + Bytes({0x0B});
    EXPECT_EQ(encoded, expected);
}

TEST(StringEnvelope, LengthIsSevenBitGroupsLowestFirst) {
    struct Case {
        size_t length;
        std::string prefix;
    };
    // Each byte holds seven bits, and its high bit says that another follows. 200 is 72 + 1 * 128,
    // so the first byte is 72 with the high bit set, C8, and the second is 01. 127 is the last
    // length to fit one byte, and 16384 the first to need three.
    const Case cases[] = {
        {0, Bytes({0x00})},
        {127, Bytes({0x7F})},
        {128, Bytes({0x80, 0x01})},
        {200, Bytes({0xC8, 0x01})},
        {16384, Bytes({0x80, 0x80, 0x01})},
    };
    for (const Case& c : cases) {
        const std::string text(c.length, 'x');
        const std::string encoded = StringEnvelope::Encode(text);
        // The length starts at 22, right after the 17 header bytes, the record's type byte and its
        // four-byte id.
        EXPECT_EQ(encoded.substr(22, c.prefix.size()), c.prefix) << c.length;
        EXPECT_EQ(encoded.size(), 22 + c.prefix.size() + c.length + 1) << c.length;
        EXPECT_EQ(static_cast<uint8_t>(encoded.back()), 0x0B) << c.length;
        EXPECT_EQ(StringEnvelope::Decode(encoded), text) << c.length;
    }
    // 32 bits need five groups, and the fifth holds just the top four bits, hence 0F.
    EXPECT_EQ(StringEnvelope::EncodeLength(0xFFFFFFFFu), Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}));
}

// Only what Encode writes decodes, so a decoded record re-encodes to the same bytes.
TEST(StringEnvelope, DecodeRefusesWhatIsNotOneEnvelope) {
    const std::string good = StringEnvelope::Encode("hello");
    std::string wrongHeader = good;
    wrongHeader[9] = 2;
    std::string notString = good;
    notString[17] = 0x07;
    std::string noEnd = good;
    noEnd.back() = 0x0C;
    std::string longer = good;
    // Six bytes from here would take the end byte as text and leave none to close the envelope.
    longer[22] = 6;  // claims one more byte than there is
    // A 32-bit length takes five groups at most, so a sixth is refused.
    const std::string sixByteLength =
        good.substr(0, 22) + Bytes({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}) + "x" + Bytes({0x0B});
    // As a signed 32-bit number this length is -1.
    const std::string negative = good.substr(0, 22) + Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}) + Bytes({0x0B});
    // The string is the root object: its id is the header's root id, 1.
    std::string otherObject = good;
    otherObject[18] = 2;
    std::string objectZero = good;
    objectZero[18] = 0;
    std::string highObjectByte = good;
    // The id is four bytes, lowest first, so this one makes it 1 + 2^24. A check of the low byte
    // alone would accept it.
    highObjectByte[21] = 1;
    // A length takes as few groups as it needs: 5 is 05, never 85 00.
    const std::string overlong = good.substr(0, 22) + Bytes({0x85, 0x00}) + "hello" + Bytes({0x0B});
    const std::string overlongEmpty = good.substr(0, 22) + Bytes({0x80, 0x00}) + Bytes({0x0B});
    const std::string cases[] = {
        "",   good.substr(0, 17), good.substr(0, good.size() - 1), good + "x", wrongHeader, notString, noEnd, longer,
        sixByteLength, negative, otherObject, objectZero, highObjectByte, overlong, overlongEmpty,
    };
    for (const std::string& bytes : cases) {
        // PrintToString escapes the unprintable bytes, so a failure shows which case it was.
        EXPECT_THROW(StringEnvelope::Decode(bytes), DataFileError) << testing::PrintToString(bytes);
    }
}
