#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace corvel {

/// Part of a file, mapped for reading. The pages that were read leave the resident memory when it is destroyed, so a
/// large file can be looked through without keeping it.
class MappedFile {
public:
    /// None if the file cannot be opened or the range lies past its end.
    static std::optional<MappedFile> Open(const std::filesystem::path& file, std::uint64_t offset,
                                          std::uint64_t length);

    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view Bytes() const { return bytes; }

private:
    MappedFile(void* mapping, std::size_t mappedLength, std::string_view bytes)
        : mapping(mapping), mappedLength(mappedLength), bytes(bytes) {}

    void* mapping = nullptr;
    std::size_t mappedLength = 0;
    std::string_view bytes;
};

}  // namespace corvel
