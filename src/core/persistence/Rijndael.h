#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvel {

/// The cipher of the saved records: AES-256 in CBC mode. Bytes are held in strings.
class Rijndael {
public:
    /// Takes the vector, of 16 characters.
    explicit Rijndael(std::string_view vector);

    /// None on any failure. In the key and the vector, a character outside ASCII counts as "?".
    std::optional<std::string> Encrypt(std::string_view text, std::string_view key) const;
    /// Throws on any failure.
    std::string Decrypt(std::string_view soup, std::string_view key) const;

    /// Both throw std::invalid_argument, naming the argument, for one that is empty.
    static std::string EncryptStringToBytes(std::string_view text, std::string_view key, std::string_view vector);
    static std::string DecryptStringFromBytes(std::string_view bytes, std::string_view key, std::string_view vector);

private:
    std::string vector;
};

}  // namespace corvel
