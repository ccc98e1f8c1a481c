/*
 * Pins the SHA-512 helper to published digests and to input taken by length, and checks that the
 * string comparison gives the same answers as ordinary equality.
 */
#include <gtest/gtest.h>

#include "engine/platform/Crypto.h"

using engine::Crypto;

TEST(CryptoTest, Sha512HexMatchesTheStandardVectors) {
    // FIPS 180-2 examples, and the empty message.
    EXPECT_EQ(Crypto::Sha512Hex("abc"),
              "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
              "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
    EXPECT_EQ(Crypto::Sha512Hex(""),
              "cf83e1357eefb8bdf1542850d66d8007d620e4050b5715dc83f4a921d36ce9ce"
              "47d0d13c5d85f2b0ff8318d2877eec2f63b931bd47417a81a538327af927da3e");
    // Bytes after a NUL count; UTF-8 is hashed as its bytes.
    EXPECT_NE(Crypto::Sha512Hex(std::string_view("a\0b", 3)), Crypto::Sha512Hex("a"));
    // The digest is 64 bytes, so 128 hex digits come out whatever the input length, here two
    // bytes.
    EXPECT_EQ(Crypto::Sha512Hex("\xc3\xa9").size(), 128u);
}

TEST(CryptoTest, ConstantTimeEqualsIsPlainEquality) {
    EXPECT_TRUE(Crypto::ConstantTimeEquals("", ""));
    EXPECT_TRUE(Crypto::ConstantTimeEquals("abc", "abc"));
    EXPECT_FALSE(Crypto::ConstantTimeEquals("abc", "abd"));
    // A common prefix is not enough: three characters against four must differ.
    EXPECT_FALSE(Crypto::ConstantTimeEquals("abc", "abcd"));
    EXPECT_FALSE(Crypto::ConstantTimeEquals("ABC", "abc"));
}
