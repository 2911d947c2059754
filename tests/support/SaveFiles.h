#pragma once

#include <filesystem>
#include <string>

#include "engine/json/Json.h"

namespace corvel {

/// The saves as they lie on the disk: each file is the ciphertext of a record's JSON, under the key in the game's
/// settings.
struct SaveFiles {
    /// Throws when the file is missing or does not decrypt to JSON.
    static Json Read(const std::filesystem::path& file);
    static std::string Encrypt(const Json& record);
};

}  // namespace corvel
