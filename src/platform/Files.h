#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace corvel {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The steps that file work is made of. Each is shown to the interceptor before it is taken.
enum class FileOperation { Read, Open, Write, Flush, Rename, Remove, MakeFolder };

/// Whole-file access. Contents are bytes in a string. Whatever fails throws a `FileError` that names the file.
class Files {
public:
    using Path = std::filesystem::path;
    using Interceptor = std::function<void(FileOperation, const Path&)>;

    Files() = delete;

    static bool Exists(const Path& file);
    /// Zero for a missing file.
    static std::uintmax_t Size(const Path& file);

    static std::string Read(const Path& file);
    /// None in place of an error.
    static std::optional<std::string> TryRead(const Path& file);

    /// Creates or empties the file, writes it and flushes it to the disk. A failure may leave it cut short.
    static void Write(const Path& file, std::string_view bytes);
    /// Writes under a scratch name and renames that over the file, which so holds the old bytes or the new at all
    /// times.
    static void Replace(const Path& file, std::string_view bytes);
    /// Adds to the end of the file, creating it if need be. Does not wait for the disk.
    static void Append(const Path& file, std::string_view bytes);

    /// Takes the place of `to` in one step.
    static void Rename(const Path& from, const Path& to);
    /// A missing file is no error.
    static void Remove(const Path& file);
    /// Makes the missing parents too.
    static void MakeFolder(const Path& folder);

    /// Lets a test watch each step, and fail it by throwing a `FileError`. A `Write` step failed in this way leaves
    /// half of its bytes behind, as a full disk or a power cut would.
    static void Intercept(Interceptor interceptor);
};

}  // namespace corvel
