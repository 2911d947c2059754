#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace corvel {

class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// AES-256 in CBC mode with PKCS#7 padding, over bytes held in strings. The key is 32 bytes long and the vector 16;
/// any other length throws a `CipherError`, as does a cipher text that is cut short or wrongly padded.
std::string AesEncrypt(std::string_view plainText, std::string_view key, std::string_view vector);
std::string AesDecrypt(std::string_view cipherText, std::string_view key, std::string_view vector);

}  // namespace corvel
