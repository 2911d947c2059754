/*
 * Encrypts and decrypts byte strings with a key given at each call and a vector fixed at
 * construction. The key is reduced to ASCII, and empty input is refused before AES is reached. A
 * failed encryption gives no value, while a failed decryption is logged and thrown.
 */
#include "core/persistence/Rijndael.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/Aes.h"
#include "platform/Log.h"
#include "platform/Unicode.h"

namespace corvel {
namespace {

std::string ToAscii(std::string_view text) {
    std::string bytes;
    // Works on characters, not bytes, so "né" becomes "n?" and keeps its length of 2.
    for (const char32_t letter : ToCodePoints(text)) bytes += letter < 128 ? static_cast<char>(letter) : '?';
    return bytes;
}

void RefuseEmpty(std::string_view data, const char* dataName, std::string_view key, std::string_view vector) {
    if (data.empty()) throw std::invalid_argument(dataName);
    if (key.empty()) throw std::invalid_argument("Key");
    if (vector.empty()) throw std::invalid_argument("IV");
}

}  // namespace

Rijndael::Rijndael(std::string_view vector) : vector(ToAscii(vector)) {}

std::optional<std::string> Rijndael::Encrypt(std::string_view text, std::string_view key) const {
    try {
        // An empty text counts as a failure too, and gives no value.
        return EncryptStringToBytes(text, ToAscii(key), vector);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string Rijndael::Decrypt(std::string_view soup, std::string_view key) const {
    try {
        return DecryptStringFromBytes(soup, ToAscii(key), vector);
    } catch (const std::exception& error) {
        Log::Debug(fmt::format("Error: {}", error.what()));
        // Callers have one type to catch, even where an empty argument was the cause.
        throw CipherError(error.what());
    }
}

std::string Rijndael::EncryptStringToBytes(std::string_view text, std::string_view key, std::string_view vector) {
    RefuseEmpty(text, "plainText", key, vector);
    return AesEncrypt(text, key, vector);
}

std::string Rijndael::DecryptStringFromBytes(std::string_view bytes, std::string_view key, std::string_view vector) {
    RefuseEmpty(bytes, "cipherText", key, vector);
    return AesDecrypt(bytes, key, vector);
}

}  // namespace corvel
