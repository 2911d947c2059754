/*
 * Does whole-file work on POSIX descriptors and turns failed steps into a `FileError`. Reading,
 * writing and appending go through a short-lived `OpenFile`, which owns its descriptor, and
 * `Replace` is built from `Write` and `Rename`. One interceptor, shared by the whole process, is
 * called ahead of a step and stops it by throwing. `Exists` and `Size` bypass it and report no
 * errors.
 */
#include "platform/Files.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace corvel {
namespace {

using Path = Files::Path;

// Read without a lock, so it is to be set while no other thread does file work.
Files::Interceptor interceptor;

void Announce(FileOperation operation, const Path& path) {
    if (interceptor) interceptor(operation, path);
}

// The default cause is built at the call, so `errno` is taken before the formatting can change it.
[[noreturn]] void Fail(std::string_view verb, const Path& path,
                       std::error_code cause = {errno, std::generic_category()}) {
    throw FileError(fmt::format("cannot {} {}: {}", verb, path.string(), cause.message()));
}

class OpenFile {
public:
    OpenFile(const Path& path, int flags) : path(path), descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        // Throwing here leaves no finished object, so the destructor never sees a negative
        // descriptor.
        if (descriptor < 0) Fail("open", path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor); }

    std::string Read() {
        std::string bytes;
        std::array<char, 1 << 16> buffer;
        // A count of -1 enters the loop too, where EINTR means reading again. Only 0, the end of
        // the file, ends it without an error.
        while (const ssize_t count = ::read(descriptor, buffer.data(), buffer.size())) {
            if (count > 0) {
                bytes.append(buffer.data(), count);
            } else if (errno != EINTR) {
                Fail("read", path);
            }
        }
        return bytes;
    }

    void Write(std::string_view bytes) {
        try {
            Announce(FileOperation::Write, path);
        } catch (const FileError&) {
            // Of 7 bytes, 3 are written before the interceptor's error goes on to the caller.
            WriteAll(bytes.substr(0, bytes.size() / 2));
            throw;
        }
        WriteAll(bytes);
    }

    void Flush() {
        Announce(FileOperation::Flush, path);
        // EINVAL comes from a file system that has no notion of flushing.
        if (::fsync(descriptor) != 0 && errno != EINVAL) Fail("flush", path);
    }

private:
    void WriteAll(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
            if (count >= 0) {
                // The kernel may take less than it was offered: if it takes 4 bytes of 10, the
                // next call offers the other 6.
                bytes.remove_prefix(count);
            } else if (errno != EINTR) {
                Fail("write", path);
            }
        }
    }

    Path path;
    int descriptor;
};

}  // namespace

bool Files::Exists(const Path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

std::uintmax_t Files::Size(const Path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // On an error `file_size` returns the largest value there is, not zero.
    return error ? 0 : size;
}

std::string Files::Read(const Path& file) {
    Announce(FileOperation::Read, file);
    return OpenFile(file, O_RDONLY).Read();
}

std::optional<std::string> Files::TryRead(const Path& file) {
    try {
        return Read(file);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

void Files::Write(const Path& file, std::string_view bytes) {
    Announce(FileOperation::Open, file);
    OpenFile output(file, O_WRONLY | O_CREAT | O_TRUNC);
    output.Write(bytes);
    output.Flush();
}

void Files::Replace(const Path& file, std::string_view bytes) {
    // "save" becomes "save.new" in the same folder, since `rename` cannot move a file across file
    // systems.
    const Path scratch = Path(file) += ".new";
    try {
        Write(scratch, bytes);
        Rename(scratch, file);
    } catch (const FileError&) {
        // On a full disk the scratch file would hold the very space that the next try needs.
        ::unlink(scratch.c_str());
        throw;
    }
}

void Files::Append(const Path& file, std::string_view bytes) {
    Announce(FileOperation::Open, file);
    OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

// The folder is found through `absolute` because a bare name such as "save" has an empty parent
// path.
void Files::Rename(const Path& from, const Path& to) {
    Announce(FileOperation::Rename, to);
    if (::rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
    // The new name survives a power cut only once its folder has reached the disk.
    OpenFile(std::filesystem::absolute(to).parent_path(), O_RDONLY | O_DIRECTORY).Flush();
}

void Files::Remove(const Path& file) {
    Announce(FileOperation::Remove, file);
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) Fail("remove", file);
}

void Files::MakeFolder(const Path& folder) {
    Announce(FileOperation::MakeFolder, folder);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The cause is passed along because the library reports it here and not in `errno`.
    if (error) Fail("create", folder, error);
}

void Files::Intercept(Interceptor newInterceptor) {
    interceptor = std::move(newInterceptor);
}

}  // namespace corvel
