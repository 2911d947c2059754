#pragma once

#include <string>

#include "engine/json/Members.h"

namespace corvel {

/// A build can read only the saves that were written with the same two values.
struct SaveCipherSettings {
    static constexpr const char* resourceName = "SaveCipher";

    /// 32 characters.
    std::string JSON_ENCRYPTED_KEY;
    /// 16 digits.
    std::string InitializationVector;

    void Describe(Members& m) {
        m("JSON_ENCRYPTED_KEY", JSON_ENCRYPTED_KEY);
        m("InitializationVector", InitializationVector);
    }
};

}  // namespace corvel
