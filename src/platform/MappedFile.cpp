/*
 * Maps a range of a file read-only and owns the mapping until destroyed or moved from. `Open`
 * checks the range, widens it to a page boundary and narrows the view back to the bytes asked for.
 */
#include "platform/MappedFile.h"

#include <utility>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvel {

std::optional<MappedFile> MappedFile::Open(const std::filesystem::path& file, std::uint64_t offset,
                                           std::uint64_t length) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat status{};
    // Subtracting avoids a sum of offset and length that could wrap.
    const bool inside = ::fstat(descriptor, &status) == 0 && offset <= static_cast<std::uint64_t>(status.st_size) &&
                        length <= static_cast<std::uint64_t>(status.st_size) - offset;
    if (!inside || length == 0) {
        ::close(descriptor);
        // `mmap` refuses length zero, so an empty range inside the file succeeds with no mapping
        // at all.
        return inside ? std::optional(MappedFile(nullptr, 0, {})) : std::nullopt;
    }
    // A mapping starts on a page.
    const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    // With pages of 4096 bytes, offset 10000 and length 100 map 1908 bytes from 8192, and the view
    // starts 1808 bytes in.
    const std::uint64_t start = offset - offset % page;
    const std::size_t mappedLength = offset - start + length;
    void* mapping = ::mmap(nullptr, mappedLength, PROT_READ, MAP_PRIVATE, descriptor, static_cast<off_t>(start));
    ::close(descriptor);
    if (mapping == MAP_FAILED) return std::nullopt;
    return MappedFile(mapping, mappedLength, {static_cast<const char*>(mapping) + (offset - start), length});
}

// Emptying the source leaves one owner, so the mapping is released once.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : mapping(std::exchange(other.mapping, nullptr)),
      mappedLength(std::exchange(other.mappedLength, 0)),
      bytes(std::exchange(other.bytes, {})) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        if (mapping) ::munmap(mapping, mappedLength);
        mapping = std::exchange(other.mapping, nullptr);
        mappedLength = std::exchange(other.mappedLength, 0);
        bytes = std::exchange(other.bytes, {});
    }
    return *this;
}

MappedFile::~MappedFile() {
    if (mapping) ::munmap(mapping, mappedLength);
}

}  // namespace corvel
