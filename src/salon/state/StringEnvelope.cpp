/*
 * Wraps text in a fixed binary layout and takes it out again. Encode appends the header, the
 * string record and the end byte in order. Decode walks the same layout from the front and throws
 * through Bad at the first mismatch, before any text is returned.
 */
#include "src/salon/state/StringEnvelope.h"

#include <algorithm>
#include <limits>

#include "src/salon/state/DataFileError.h"

namespace hairsalon {
namespace {

constexpr size_t kStringStart = 17;          // after the header
// Skips the record byte and the four id bytes, so the length starts at offset 22.
constexpr size_t kLengthStart = kStringStart + 5;
constexpr int kMaxLengthBytes = 5;
// The string's object id: 1, the root object the header names.
constexpr std::string_view kRootObjectId{"\x01\x00\x00\x00", 4};

[[noreturn]] void Bad(const std::string& why) { throw DataFileError("not a saved record envelope: " + why); }

}  // namespace

std::string StringEnvelope::EncodeLength(uint32_t length) {
    std::string out;
    // 300 becomes AC 02: the low group 2C with its high bit set, then 02. Testing at the end gives
    // 0 its single 00 byte.
    do {
        uint8_t group = length & 0x7F;
        length >>= 7;
        if (length != 0) group |= 0x80;
        out += static_cast<char>(group);
    } while (length != 0);
    return out;
}

std::string StringEnvelope::Encode(std::string_view text) {
    if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        throw DataFileError("record text too long for an envelope");
    }
    std::string out(kHeader.begin(), kHeader.end());
    out += static_cast<char>(kObjectString);
    out += kRootObjectId;
    out += EncodeLength(static_cast<uint32_t>(text.size()));
    out += text;
    out += static_cast<char>(kMessageEnd);
    return out;
}

std::string StringEnvelope::Decode(std::string_view bytes) {
    auto byte = [&](size_t i) { return static_cast<uint8_t>(bytes[i]); };
    // Empty text gives the smallest envelope, 24 bytes: 22 before the length, one length byte and
    // the end byte. The reads at fixed offsets below rely on this check.
    if (bytes.size() < kLengthStart + 2) Bad("too short (" + std::to_string(bytes.size()) + " bytes)");
    if (!std::equal(kHeader.begin(), kHeader.end(), bytes.begin(),
                    [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); })) {
        Bad("wrong header");
    }
    if (byte(kStringStart) != kObjectString) Bad("no string record");
    // The writer never gives the string another id.
    if (bytes.substr(kStringStart + 1, kRootObjectId.size()) != kRootObjectId) Bad("the string is not the root object");

    // Five groups carry up to 35 bits, so 64 bits keep an oversized length whole for the range
    // check after the loop.
    uint64_t length = 0;
    size_t pos = kLengthStart;
    for (int i = 0;; ++i) {
        if (i == kMaxLengthBytes) Bad("length longer than 5 bytes");
        if (pos >= bytes.size()) Bad("cut off in the length");
        uint8_t group = byte(pos++);
        // A trailing zero group adds nothing: the writer never emits one, so it is not a length.
        if (i > 0 && group == 0) Bad("length not in its shortest form");
        length |= static_cast<uint64_t>(group & 0x7F) << (7 * i);
        if ((group & 0x80) == 0) break;
    }
    if (length > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) Bad("negative length");
    // The loop leaves pos at or below the size, so this subtraction cannot wrap.
    if (length > bytes.size() - pos) Bad("text cut off");
    size_t end = pos + static_cast<size_t>(length);
    if (end >= bytes.size() || byte(end) != kMessageEnd) Bad("no message end");
    if (end + 1 != bytes.size()) Bad("bytes after the message end");
    return std::string(bytes.substr(pos, static_cast<size_t>(length)));
}

}  // namespace hairsalon
