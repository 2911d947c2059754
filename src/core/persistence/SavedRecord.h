#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/DateTime.h"

namespace corvel {

class Json;
class Members;

/// The part of `Data` that does not depend on the record's type. A record is stored twice, as `SAVE_FILE` and as its
/// twin with "temp_" in front; each file is the AES ciphertext of the record's JSON and nothing else.
class SavedRecord {
public:
    /// Local time; rebuilt from `Save_Time_Binary` by a load.
    DateTime Save_Time;
    std::int64_t Save_Time_Binary = 0;
    /// While false, `Save` does nothing.
    bool Saveable = true;
    /// True from the first save on.
    bool FirstSave = false;
    bool SaveLock = false;
    bool LoadLock = false;

    SavedRecord() = default;
    explicit SavedRecord(bool saveable) : Saveable(saveable) {}
    /// A copy has not been saved itself, so it has no save time.
    SavedRecord(const SavedRecord& other) : Saveable(other.Saveable), FirstSave(other.FirstSave) {}
    SavedRecord& operator=(const SavedRecord&) = default;
    virtual ~SavedRecord() = default;

    /// The file's name in the data folder.
    virtual std::string SAVE_FILE() const = 0;

    /// Wherever this fails or is cut off, a load finds either the previous record or this one. A failure is reported.
    void Save();
    /// Removes both files.
    void DeleteFiles() const;

    void Describe(Members& m);

protected:
    using Parser = std::shared_ptr<SavedRecord> (*)(const Json&);

    /// The later of the two stored copies; null when neither loads.
    std::shared_ptr<SavedRecord> LoadNewest(Parser parse);

    static std::shared_ptr<SavedRecord> ReadFile(const std::string& filename, Parser parse);
    static std::shared_ptr<SavedRecord> TryReadFile(const std::string& filename, Parser parse);
    static std::shared_ptr<SavedRecord> ReadFileLeniently(const std::string& filename, Parser parse);

private:
    virtual Json Serialize() = 0;
};

}  // namespace corvel
