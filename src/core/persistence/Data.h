#pragma once

#include <memory>
#include <string>

#include "core/persistence/SavedRecord.h"
#include "engine/json/Members.h"

namespace corvel {

/// Base of a record `T` that is kept between runs, encrypted, in the data folder. `T` gives `SAVE_FILE` and a
/// `Describe` that calls this class's first, and is always held by a shared_ptr:
///
///     profile = std::make_shared<Profile>()->Load();
template <class T>
class Data : public SavedRecord, public std::enable_shared_from_this<T> {
public:
    using SavedRecord::SavedRecord;

    /// The stored record as a new object, or this very object when nothing could be loaded.
    std::shared_ptr<T> Load() {
        const auto stored = std::static_pointer_cast<T>(LoadNewest(&Parse));
        return stored ? stored : this->shared_from_this();
    }

    /// The record in one file of the data folder. Throws when it cannot be read.
    static std::shared_ptr<T> LoadFrom(const std::string& filename) {
        return std::static_pointer_cast<T>(ReadFile(filename, &Parse));
    }

    /// As `LoadFrom`, but a file that cannot be decrypted or parsed gives null.
    static std::shared_ptr<T> LoadFrom_old(const std::string& filename) {
        return std::static_pointer_cast<T>(ReadFileLeniently(filename, &Parse));
    }

    /// Whether both files load and the twin was saved later.
    static bool CheckTempIsNewer(const std::string& filename, const std::string& filename_temp) {
        const auto main = TryReadFile(filename, &Parse);
        const auto twin = TryReadFile(filename_temp, &Parse);
        return main && twin && twin->Save_Time > main->Save_Time;
    }

private:
    static std::shared_ptr<SavedRecord> Parse(const Json& json) {
        auto record = std::make_shared<T>();
        ReadJson(json, *record, Absent::IsZero);
        return record;
    }

    Json Serialize() override { return ToJson(static_cast<T&>(*this)); }
};

}  // namespace corvel
