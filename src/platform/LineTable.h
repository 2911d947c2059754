#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace corvel {

class ElfFile;

/// The source line of each address in an ELF file, from the line programs of its debugging information (DWARF 2 to 4).
/// It keeps only where each program lies and what code it covers; a look-up reads the programs that cover the address
/// again, so that the rest of the debugging information is never held.
///
/// A line is that of the code being run: where a function was inlined, the inlined function's.
class LineTable {
public:
    struct SourceLine {
        /// The file's name without its folder.
        std::string file;
        int line = 0;
    };

    /// Empty where the file has no line programs.
    static LineTable Read(const ElfFile& elf);

    /// The line of each address, or none where no program tells it.
    std::vector<std::optional<SourceLine>> LinesAt(std::span<const std::uint64_t> addresses) const;

private:
    struct Program {
        std::uint64_t offset = 0;
        /// The code that its sequences cover, from the lowest address to past the highest.
        std::uint64_t start = 0;
        std::uint64_t end = 0;
    };

    std::filesystem::path file;
    std::uint64_t sectionOffset = 0;
    std::uint64_t sectionSize = 0;
    std::uint64_t codeStart = 0;
    std::uint64_t codeEnd = 0;
    std::vector<Program> programs;
};

}  // namespace corvel
