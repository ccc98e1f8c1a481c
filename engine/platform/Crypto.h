#pragma once
// Crypto: the digests the game compares secrets by (OpenSSL underneath).
#include <string>
#include <string_view>

namespace engine {

class Crypto {
public:
    // The SHA-512 digest of the bytes, as 128 lowercase hexadecimal digits. Throws
    // std::runtime_error when the library cannot make it (its hashing object is released).
    static std::string Sha512Hex(std::string_view bytes);
    // Whether two strings are equal, in a time that depends only on their lengths (for
    // digests of secrets).
    static bool ConstantTimeEquals(std::string_view a, std::string_view b);
};

}  // namespace engine
