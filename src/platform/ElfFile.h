#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/MappedFile.h"

namespace corvel {

/// The sections and the code's place in a 64-bit ELF file of this machine's byte order, such as the running program.
class ElfFile {
public:
    struct Section {
        std::string name;
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
        /// The index of a section that this one refers to, such as a symbol table's names.
        std::uint32_t link = 0;
        /// Its bytes must be inflated before they can be read.
        bool compressed = false;
    };

    /// None if it is no such file or cannot be read.
    static std::optional<ElfFile> Read(const std::filesystem::path& file);

    const std::filesystem::path& Path() const { return file; }
    const Section* Find(std::string_view name) const;
    const Section* At(std::uint32_t index) const { return index < sections.size() ? &sections[index] : nullptr; }
    std::optional<MappedFile> Map(const Section& section) const;

    /// The addresses, as linked, of the segments that hold code: from the lowest to past the highest.
    std::uint64_t CodeStart() const { return codeStart; }
    std::uint64_t CodeEnd() const { return codeEnd; }

private:
    std::filesystem::path file;
    std::vector<Section> sections;
    std::uint64_t codeStart = 0;
    std::uint64_t codeEnd = 0;
};

}  // namespace corvel
