#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace corvel {

class ElfFile;

/// The source line of each address in an ELF file, from the line programs of its debugging information (DWARF 2 to 4),
/// and the calls that the compiler inlined there. It keeps only where each program and its compile unit lie and what
/// code they cover; a look-up reads those that cover the address again, so that the rest of the debugging information
/// is never held.
class LineTable {
public:
    struct SourceLine {
        /// The file's name without its folder.
        std::string file;
        int line = 0;
    };

    /// A function that the compiler inlined, and the line in it.
    struct InlinedFrame {
        /// Empty where the debugging information does not name it.
        std::string function;
        std::optional<SourceLine> line;
    };

    /// Where an address lies: in the functions inlined there, innermost first, each called from the line of the next;
    /// and at a line of the function that holds the code, which the symbol table names.
    struct Place {
        std::vector<InlinedFrame> inlined;
        std::optional<SourceLine> line;
    };

    /// What the file holds that is not read, so that its addresses go without lines or inlined calls.
    struct Unread {
        /// Line programs and compile units of a later version than DWARF 4.
        int newerPrograms = 0;
        int newerUnits = 0;
        /// Compressed debugging sections.
        bool compressed = false;
    };

    /// Empty where the file has no line programs.
    static LineTable Read(const ElfFile& elf);

    /// The place of each address, as linked; with no line where no program tells it.
    std::vector<Place> PlacesAt(std::span<const std::uint64_t> addresses) const;

    const Unread& Skipped() const { return skipped; }

private:
    struct Program {
        std::uint64_t offset = 0;
        /// The code that its sequences cover, from the lowest address to past the highest.
        std::uint64_t start = 0;
        std::uint64_t end = 0;
        /// The compile unit whose line program it is, if one names it.
        std::optional<std::uint64_t> unit;
    };

    struct Extent {
        std::uint64_t offset = 0;
        std::uint64_t size = 0;
    };
    struct Mapped;

    void ReadUnits(const ElfFile& elf);
    Mapped Map() const;

    std::filesystem::path file;
    Extent lineSection;
    /// Where the compile units lie, and what names their inlined calls.
    Extent infoSection;
    Extent abbreviationSection;
    Extent stringSection;
    Extent rangeSection;
    std::uint64_t codeStart = 0;
    std::uint64_t codeEnd = 0;
    std::vector<Program> programs;
    Unread skipped;
};

}  // namespace corvel
