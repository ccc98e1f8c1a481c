#pragma once
// StringEnvelope: the binary envelope around a saved record's JSON text. It is the
// serialization stream of a single string object, byte for byte (integers little-endian):
//   17-byte header   00, root id 1, header id -1, version 1.0
//   string record    06, object id 1, length in 7-bit groups (lowest first), UTF-8 text
//   end              0B
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace hairsalon {

class StringEnvelope {
public:
    static constexpr std::array<uint8_t, 17> kHeader = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                                                        0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    static constexpr uint8_t kObjectString = 0x06;
    static constexpr uint8_t kMessageEnd = 0x0B;

    static std::string Encode(std::string_view text);
    // The text inside the envelope; throws DataFileError when the bytes are not exactly what
    // Encode writes for some text (the string is object 1, its length in the fewest groups).
    static std::string Decode(std::string_view bytes);
    // The length prefix alone: 7 bits per byte, lowest group first, high bit on all but the last.
    static std::string EncodeLength(uint32_t length);
};

}  // namespace hairsalon
