/*
 * Wraps OpenSSL to turn bytes into a hexadecimal digest and to compare two strings without
 * stopping at the first difference.
 */
#include "engine/platform/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace engine {

std::string Crypto::Sha512Hex(std::string_view bytes) {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!context || EVP_DigestInit_ex(context.get(), EVP_sha512(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest, &length) != 1)
        throw std::runtime_error("SHA-512 digest failed");
    static constexpr char kHex[] = "0123456789abcdef";
    // Two digits per byte: 64 digest bytes give 128 characters.
    std::string hex(static_cast<size_t>(length) * 2, '0');
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so byte 0xa7 becomes "a7".
        hex[2 * i] = kHex[digest[i] >> 4];
        hex[2 * i + 1] = kHex[digest[i] & 0xf];
    }
    // Unlike a plain memset, this wipe is not optimised away.
    OPENSSL_cleanse(digest, sizeof digest);
    return hex;
}

bool Crypto::ConstantTimeEquals(std::string_view a, std::string_view b) {
    // Sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace engine
