/*
 * Checks that AesEncrypt and AesDecrypt undo each other and throw CipherError on input of the
 * wrong shape. Both tests share one 32-byte key and one 16-byte vector, decoded from hex before
 * either test runs.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/Aes.h"

namespace corvel {
namespace {

// Reads two digits at a time, so "6bc1" becomes the bytes 0x6b and 0xc1; an odd last digit is
// dropped.
std::string FromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t index = 0; index + 1 < hex.size(); index += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(index, 2)), nullptr, 16));
    return bytes;
}

const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const std::string vector = FromHex("000102030405060708090a0b0c0d0e0f");

TEST(Aes, MatchesThePublishedVectorAndPadsAWholeBlock) {
    const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    const std::string cipher = AesEncrypt(plain, key, vector);
    // Sixteen bytes already fill a block, so the padding takes a whole second one.
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(cipher.substr(0, 16), FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
    EXPECT_EQ(AesDecrypt(cipher, key, vector), plain);

    for (const std::string text : {"", "a", "fifteen bytes!!", "Größe und Äpfel, ещё"}) {
        const std::string sealed = AesEncrypt(text, key, vector);
        // Padding adds 1 to 16 bytes: 0 and 15 bytes both give 16, and the 26 bytes of the last
        // text give 32.
        EXPECT_EQ(sealed.size(), (text.size() / 16 + 1) * 16) << text;
        EXPECT_EQ(AesDecrypt(sealed, key, vector), text);
    }
}

TEST(Aes, RefusesWrongSizesAndBrokenCipherText) {
    EXPECT_THROW(AesEncrypt("x", key.substr(0, 16), vector), CipherError);
    EXPECT_THROW(AesEncrypt("x", key, vector.substr(1)), CipherError);
    const std::string sealed = AesEncrypt("some saved record", key, vector);
    // The 17-byte record seals to 32 bytes; 31 are no whole number of blocks.
    EXPECT_THROW(AesDecrypt(sealed.substr(0, sealed.size() - 1), key, vector), CipherError);
    EXPECT_THROW(AesDecrypt("", key, vector), CipherError);
    std::string otherKey = key;
    otherKey[0] ^= 1;
    // A wrong key almost always leaves padding that does not read back; this one is known to.
    EXPECT_THROW(AesDecrypt(sealed, otherKey, vector), CipherError);
}

}  // namespace
}  // namespace corvel
