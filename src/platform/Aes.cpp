/*
 * Encrypts and decrypts whole strings with OpenSSL's EVP interface. Both public functions go
 * through Transform, which checks the sizes, runs the init, update and final steps in that order
 * and throws a CipherError if one fails.
 */
#include "platform/Aes.h"

#include <limits>
#include <memory>

#include <openssl/evp.h>

namespace corvel {
namespace {

constexpr int keySize = 32;
constexpr int blockSize = 16;

// The values are what EVP_CipherInit_ex expects as its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Transform(Direction direction, std::string_view input, std::string_view key, std::string_view vector) {
    if (key.size() != keySize) throw CipherError("the key is not 32 bytes long");
    if (vector.size() != blockSize) throw CipherError("the initialisation vector is not 16 bytes long");
    // OpenSSL takes lengths as int; a block is held back so that the padded length fits as well.
    if (input.size() > std::numeric_limits<int>::max() - blockSize) throw CipherError("the data is too long");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough. Encrypting 20 bytes reserves 36,
    // of which the update fills 16 and the final step another 16; the resize below then cuts the
    // string to 32.
    std::string output(input.size() + blockSize, '\0');
    auto* const target = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    if (!context ||
        !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(vector),
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), target, &bodySize, Bytes(input), static_cast<int>(input.size()))) {
        throw CipherError("the cipher is not available");
    }
    // Writes the last block right behind the body. When decrypting, this is where the padding is
    // checked.
    if (!EVP_CipherFinal_ex(context.get(), target + bodySize, &tailSize))
        throw CipherError("the data is cut short or wrongly padded");
    output.resize(bodySize + tailSize);
    return output;
}

}  // namespace

std::string AesEncrypt(std::string_view plainText, std::string_view key, std::string_view vector) {
    return Transform(Direction::Encrypt, plainText, key, vector);
}

std::string AesDecrypt(std::string_view cipherText, std::string_view key, std::string_view vector) {
    return Transform(Direction::Decrypt, cipherText, key, vector);
}

}  // namespace corvel
