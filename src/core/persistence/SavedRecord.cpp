/*
 * Saves a record by encrypting its JSON text once and replacing two files with the same bytes, the
 * "temp_" twin first and the main file second. Loading runs the other way for each file: read,
 * decrypt, parse, let the caller's `parse` build the record, then rebuild its time. `LoadNewest`
 * starts with the main file and turns to the twin only when the bytes differ or the main file
 * gives no record.
 */
#include "core/persistence/SavedRecord.h"

#include <fmt/format.h>

#include "core/persistence/Rijndael.h"
#include "core/persistence/SaveCipherSettings.h"
#include "core/util/Trace.h"
#include "engine/resources/Resources.h"
#include "platform/Aes.h"
#include "platform/Files.h"
#include "platform/Folders.h"

namespace corvel {
namespace {

std::string TwinOf(const std::string& filename) {
    return "temp_" + filename;
}

SaveCipherSettings Cipher() {
    if (const auto settings = Resources::Load<SaveCipherSettings>(SaveCipherSettings::resourceName)) return *settings;
    throw CipherError(fmt::format("The settings asset \"{}\" is missing", SaveCipherSettings::resourceName));
}

std::string Encrypt(const std::string& text) {
    const SaveCipherSettings cipher = Cipher();
    if (auto bytes = Rijndael(cipher.InitializationVector).Encrypt(text, cipher.JSON_ENCRYPTED_KEY)) return *bytes;
    throw CipherError("Encryption gave no bytes");
}

std::string Decrypt(const std::string& bytes) {
    const SaveCipherSettings cipher = Cipher();
    return Rijndael(cipher.InitializationVector).Decrypt(bytes, cipher.JSON_ENCRYPTED_KEY);
}

}  // namespace

void SavedRecord::Save() {
    // A call made while this record is already being saved, such as one from within `Serialize`,
    // returns at once.
    if (SaveLock || !Saveable) return;
    Save_Time = DateTime::Now();
    // The time and `FirstSave` have to be set before `Serialize`, or the files would carry the
    // values of the save before.
    Save_Time_Binary = Save_Time.ToBinary();
    FirstSave = true;
    SaveLock = true;
    try {
        const std::string bytes = Encrypt(Serialize().Dump());
        // Neither file is ever written in place: after an earlier failure, either may be the only good copy.
        Files::Replace(Folders::Data() / TwinOf(SAVE_FILE()), bytes);
        // If this step throws, the twin already holds the newer record, and its later time makes
        // `LoadNewest` choose it.
        Files::Replace(Folders::Data() / SAVE_FILE(), bytes);
    } catch (const std::exception& error) {
        Trace::LogError(fmt::format("DATA: Save Failed!, reason: {}", error.what()));
    }
    SaveLock = false;
}

void SavedRecord::DeleteFiles() const {
    // Each file has its own try, so a failure on the twin does not keep the main file from being
    // removed.
    for (const std::string& filename : {TwinOf(SAVE_FILE()), SAVE_FILE()}) {
        try {
            Files::Remove(Folders::Data() / filename);
        } catch (const FileError& error) {
            Trace::LogError(fmt::format("DATA: Delete Failed!, reason: {}", error.what()));
        }
    }
}

void SavedRecord::Describe(Members& m) {
    m("Save_Time_Binary", Save_Time_Binary);
    m("Saveable", Saveable);
    m("FirstSave", FirstSave);
}

std::shared_ptr<SavedRecord> SavedRecord::LoadNewest(Parser parse) {
    // Null can thus also mean that a load is under way.
    if (LoadLock) return nullptr;
    LoadLock = true;
    const std::string mainName = SAVE_FILE();
    const std::string twinName = TwinOf(mainName);
    auto newest = TryReadFile(mainName, parse);
    // After a completed save the two are the same, and a long history is worth parsing only once.
    if (Files::TryRead(Folders::Data() / mainName) != Files::TryRead(Folders::Data() / twinName) || !newest) {
        const auto twin = TryReadFile(twinName, parse);
        // For equal times the main file wins. With a main file from 10:00 and a twin from 10:05,
        // left by a save that stopped between the two, the twin is returned.
        if (twin && (!newest || twin->Save_Time > newest->Save_Time)) newest = twin;
    }
    LoadLock = false;
    return newest;
}

std::shared_ptr<SavedRecord> SavedRecord::ReadFile(const std::string& filename, Parser parse) {
    const Json json = Json::Parse(Decrypt(Files::Read(Folders::Data() / filename)));
    if (!json.IsObject()) throw JsonError("expected an object");
    // `parse` has to return a record, as its time is set right after.
    auto record = parse(json);
    record->Save_Time = DateTime::FromBinary(record->Save_Time_Binary);
    return record;
}

std::shared_ptr<SavedRecord> SavedRecord::TryReadFile(const std::string& filename, Parser parse) {
    try {
        return ReadFile(filename, parse);
    } catch (const std::exception& error) {
        Trace::LogFormat("DATA: Load Failed!, reason: {0}", error.what());
        return nullptr;
    }
}

// Unlike `TryReadFile`, this lets exceptions other than cipher and JSON errors through to the
// caller.
std::shared_ptr<SavedRecord> SavedRecord::ReadFileLeniently(const std::string& filename, Parser parse) {
    try {
        return ReadFile(filename, parse);
    } catch (const CipherError& error) {
        Trace::LogErrorFormat("LoadFailed: Decrypting: {0} @ -> {1}", error.what(), filename);
    } catch (const JsonError& error) {
        Trace::LogFormat("FailedFailed: CastFromJson: {0}", error.what());
    }
    return nullptr;
}

}  // namespace corvel
