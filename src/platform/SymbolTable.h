#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvel {

class ElfFile;

/// The functions of an ELF file by address, from its symbol table, which names each one that was not inlined: its own
/// and the static ones alike. Holds their names and bounds only, a small part of the file.
class SymbolTable {
public:
    /// Empty where the file has no symbol table, as when it was stripped.
    static SymbolTable Read(const ElfFile& elf);

    /// The linker's name of the function holding the address, as linked, or null if none does.
    const char* FunctionAt(std::uint64_t address) const;

private:
    struct Function {
        std::uint64_t start = 0;
        std::uint32_t size = 0;
        std::uint32_t name = 0;
    };

    std::vector<Function> functions;
    /// The names, each ended by a zero.
    std::string names;
};

}  // namespace corvel
