#pragma once
// RecordChecksum: the check that a saved record's text is the one that was written. The
// record's JSON text gets one more member at its end, "_checksum", holding the CRC-32 of the
// text without it as eight hex digits:
//   {"coins":5}   is stored as   {"coins":5,"_checksum":"8f3b2c1d"}
// Readers of records ignore members a record does not declare, so the sealed text is still
// an ordinary record text; and a text without the member (from before checksums, or a
// packaged default) is taken as it is.
#include <cstdint>
#include <string>
#include <string_view>

namespace hairsalon {

class RecordChecksum {
public:
    static constexpr const char* kMember = "_checksum";

    enum class Status {
        Verified,  // the member is there and matches
        Unsealed,  // no member: a text from before checksums
        Mismatch   // the member is there and does not match: the bytes changed since written
    };
    struct Opened {
        Status status;
        std::string text;  // the record's text without the member
    };

    // The JSON text of a record (an object) with the member added.
    static std::string Seal(std::string_view json);
    static Opened Open(std::string_view sealed);
    static uint32_t Crc32(std::string_view bytes);
};

}  // namespace hairsalon
