/*
 * Picks the named functions out of an ELF symbol table and finds the one that holds an address.
 * Read copies their bounds and names and sorts them by start, which the binary search in
 * FunctionAt relies on. Addresses are as linked, so a caller must take the load bias off first. If
 * the sections cannot be had, the table stays empty and each look-up gives null.
 */
#include "platform/SymbolTable.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <string_view>

#include <elf.h>

#include "platform/ElfFile.h"

namespace corvel {

SymbolTable SymbolTable::Read(const ElfFile& elf) {
    SymbolTable table;
    const ElfFile::Section* symbols = elf.Find(".symtab");
    // A symbol table section's link is the index of the section with its names.
    const ElfFile::Section* strings = symbols ? elf.At(symbols->link) : nullptr;
    if (!strings) return table;
    const std::optional<MappedFile> symbolBytes = elf.Map(*symbols);
    const std::optional<MappedFile> stringBytes = elf.Map(*strings);
    if (!symbolBytes || !stringBytes) return table;

    const std::string_view allNames = stringBytes->Bytes();
    const std::string_view records = symbolBytes->Bytes();
    const auto forEachFunction = [&](const auto& use) {
        for (std::size_t at = 0; at + sizeof(Elf64_Sym) <= records.size(); at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol{};
            std::memcpy(&symbol, records.data() + at, sizeof symbol);
            const unsigned type = ELF64_ST_TYPE(symbol.st_info);
            const bool isFunction = type == STT_FUNC || type == STT_GNU_IFUNC;
            // Undefined symbols belong to other files, and a function of size zero could hold no
            // address.
            if (!isFunction || symbol.st_shndx == SHN_UNDEF || symbol.st_size == 0) continue;
            // An offset beyond the names finds no end either, so such a symbol is skipped before
            // substr could throw.
            const std::size_t nameEnd = allNames.find('\0', symbol.st_name);
            if (nameEnd != std::string_view::npos)
                use(symbol, allNames.substr(symbol.st_name, nameEnd - symbol.st_name));
        }
    };
    // Counted first, so that the tables are made at their size and leave no outgrown copies behind on the heap.
    std::size_t count = 0;
    std::size_t length = 0;
    forEachFunction([&](const Elf64_Sym&, std::string_view name) {
        ++count;
        length += name.size() + 1;
    });
    // Each function keeps the place of its name in 32 bits.
    if (length > std::numeric_limits<std::uint32_t>::max()) return table;
    table.functions.reserve(count);
    table.names.reserve(length);
    forEachFunction([&](const Elf64_Sym& symbol, std::string_view name) {
        const auto size = std::min<std::uint64_t>(symbol.st_size, std::numeric_limits<std::uint32_t>::max());
        table.functions.push_back(
            {symbol.st_value, static_cast<std::uint32_t>(size), static_cast<std::uint32_t>(table.names.size())});
        table.names.append(name);
        table.names.push_back('\0');
    });
    std::ranges::sort(table.functions, {}, &Function::start);
    return table;
}

const char* SymbolTable::FunctionAt(std::uint64_t address) const {
    const auto after = std::ranges::upper_bound(functions, address, {}, &Function::start);
    if (after == functions.begin()) return nullptr;
    // The last function that starts at or before the address. One at 0x100 of size 0x20 holds
    // 0x11f but not 0x120.
    const Function& function = *std::prev(after);
    if (address - function.start >= function.size) return nullptr;
    return names.data() + function.name;
}

}  // namespace corvel
