/*
 * Reads and makes save files in the game's encrypted form, so that tests can look into them or
 * plant their own. Both directions take the vector and the key from the same settings resource, so
 * what Encrypt returns can be read back by Read once it is written to a file.
 */
#include "tests/support/SaveFiles.h"

#include <stdexcept>

#include "core/persistence/Rijndael.h"
#include "core/persistence/SaveCipherSettings.h"
#include "engine/resources/Resources.h"
#include "platform/Files.h"

namespace corvel {
namespace {

SaveCipherSettings Cipher() {
    const auto cipher = Resources::Load<SaveCipherSettings>(SaveCipherSettings::resourceName);
    if (!cipher) throw std::runtime_error("the cipher's settings are missing");
    return *cipher;
}

}  // namespace

Json SaveFiles::Read(const std::filesystem::path& file) {
    const SaveCipherSettings cipher = Cipher();
    return Json::Parse(Rijndael(cipher.InitializationVector).Decrypt(Files::Read(file), cipher.JSON_ENCRYPTED_KEY));
}

std::string SaveFiles::Encrypt(const Json& record) {
    const SaveCipherSettings cipher = Cipher();
    const auto bytes = Rijndael(cipher.InitializationVector).Encrypt(record.Dump(), cipher.JSON_ENCRYPTED_KEY);
    // Encryption reports failure by an empty result, which becomes an exception here.
    if (!bytes) throw std::runtime_error("the record does not encrypt");
    return *bytes;
}

}  // namespace corvel
