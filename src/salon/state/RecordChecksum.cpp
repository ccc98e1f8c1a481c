/*
 * Adds a CRC-32 to a record's JSON text as its last member, and later checks and strips it. Open
 * rebuilds the text Seal was given and hashes it again, so both depend on the same member layout,
 * digit count and two closing characters.
 */
#include "src/salon/state/RecordChecksum.h"

#include <array>
#include <cstdio>

namespace hairsalon {
namespace {

// The IEEE polynomial, reflected (as zip and PNG use it).
constexpr std::array<uint32_t, 256> MakeTable() {
    // Entry i is the result of running byte i through eight shifts, so Crc32 needs one lookup per
    // byte.
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kTable = MakeTable();

constexpr std::string_view kMemberText = "\"_checksum\":\"";
constexpr size_t kDigits = 8;
// 13 + 8 + 2 = 23 characters.
constexpr size_t kTail = kMemberText.size() + kDigits + 2;  // "_checksum":"xxxxxxxx"}

std::string Hex(uint32_t value) {
    char digits[kDigits + 1];
    // Lower case and zero padding matter: IsHex refuses capitals, and Open expects exactly eight
    // digits.
    std::snprintf(digits, sizeof digits, "%08x", value);
    return digits;
}

bool IsHex(std::string_view s) {
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

}  // namespace

uint32_t RecordChecksum::Crc32(std::string_view bytes) {
    uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = kTable[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The last character is dropped unchecked, so the text must end with its closing brace.
std::string RecordChecksum::Seal(std::string_view json) {
    // {"a":1} -> {"a":1,"_checksum":"…"}   {} -> {"_checksum":"…"}
    std::string out(json.substr(0, json.empty() ? 0 : json.size() - 1));
    if (out != "{") out += ',';
    out += kMemberText;
    out += Hex(Crc32(json));
    out += "\"}";
    return out;
}

RecordChecksum::Opened RecordChecksum::Open(std::string_view sealed) {
    // The member is exactly where Seal puts it, or the text is taken as unsealed.
    const Opened unsealed{Status::Unsealed, std::string(sealed)};
    // The extra one is the opening brace; this length also keeps the subtraction below from
    // wrapping.
    if (sealed.size() < kTail + 1 || !sealed.ends_with("\"}")) return unsealed;
    const size_t at = sealed.size() - kTail;
    const std::string_view digits = sealed.substr(at + kMemberText.size(), kDigits);
    if (sealed.substr(at, kMemberText.size()) != kMemberText || !IsHex(digits)) return unsealed;
    std::string_view before = sealed.substr(0, at);
    std::string original;
    if (before == "{") {
        original = "{}";
    } else if (before.ends_with(',')) {
        original = std::string(before.substr(0, before.size() - 1)) + "}";
    } else {
        return unsealed;
    }
    // A mismatch still returns the text, so callers must look at the status.
    const Status status = Hex(Crc32(original)) == digits ? Status::Verified : Status::Mismatch;
    return {status, std::move(original)};
}

}  // namespace hairsalon
