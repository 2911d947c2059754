/*
 * Reads the header and tables of an ELF file once and keeps section names, places and the range of
 * code addresses. Read checks each table before it relies on it and gives nothing if a step fails.
 * Section contents stay on disk until Map opens the file again by its path, so the file must still
 * be there then.
 */
#include "platform/ElfFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvel {
namespace {

template <typename Record>
bool ReadRecords(int descriptor, std::uint64_t offset, std::size_t count, std::vector<Record>& records) {
    records.resize(count);
    const std::size_t length = count * sizeof(Record);
    // A short read counts as failure, while a count of zero succeeds with an empty list.
    return ::pread(descriptor, records.data(), length, static_cast<off_t>(offset)) == static_cast<ssize_t>(length);
}

bool IsOurs(const Elf64_Ehdr& header) {
    constexpr unsigned char ourOrder = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
    // The entry sizes must match because ReadRecords copies the tables straight into arrays of
    // these structures.
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == ELFCLASS64 &&
           header.e_ident[EI_DATA] == ourOrder && header.e_shentsize == sizeof(Elf64_Shdr) &&
           header.e_phentsize == sizeof(Elf64_Phdr);
}

}  // namespace

std::optional<ElfFile> ElfFile::Read(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    Elf64_Ehdr header{};
    std::vector<Elf64_Shdr> sectionHeaders;
    std::vector<Elf64_Phdr> segments;
    // The order matters: the header's fields mean nothing until it is read and recognised. The
    // index test protects the lookup of the name table below, and also refuses a file with no
    // section headers.
    bool read = ::pread(descriptor, &header, sizeof header, 0) == sizeof header && IsOurs(header) &&
                header.e_shstrndx < header.e_shnum &&
                ReadRecords(descriptor, header.e_shoff, header.e_shnum, sectionHeaders) &&
                ReadRecords(descriptor, header.e_phoff, header.e_phnum, segments);
    std::string names;
    struct stat status{};
    if (read) {
        const Elf64_Shdr& table = sectionHeaders[header.e_shstrndx];
        // A spoilt header must not have us allocate what the file does not hold.
        const auto fileSize = ::fstat(descriptor, &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
        // Subtracting after the first test avoids the sum of offset and size, which could wrap
        // around and seem small.
        read = table.sh_offset <= fileSize && table.sh_size <= fileSize - table.sh_offset;
    }
    if (read) {
        const Elf64_Shdr& table = sectionHeaders[header.e_shstrndx];
        names.resize(table.sh_size);
        read = ::pread(descriptor, names.data(), names.size(), static_cast<off_t>(table.sh_offset)) ==
               static_cast<ssize_t>(names.size());
    }
    ::close(descriptor);
    if (!read) return std::nullopt;

    ElfFile elf;
    elf.file = file;
    for (const Elf64_Shdr& section : sectionHeaders) {
        // A name offset past the table gives an empty name, and a name without a final zero runs
        // to the table's end.
        const std::size_t nameStart = std::min<std::size_t>(section.sh_name, names.size());
        const std::size_t nameEnd = std::min(names.find('\0', nameStart), names.size());
        // A section without bytes in the file, such as .bss, has none to map.
        const std::uint64_t size = section.sh_type == SHT_NOBITS ? 0 : section.sh_size;
        // Every section is kept, in file order, because `link` and At use the index from the file.
        elf.sections.push_back({names.substr(nameStart, nameEnd - nameStart), section.sh_offset, size, section.sh_link,
                                (section.sh_flags & SHF_COMPRESSED) != 0});
    }
    // The largest value lets the first code segment set the minimum. Segments at 0x1000 and 0x3000
    // of 0x200 bytes each give 0x1000 to 0x3200, gap included.
    elf.codeStart = std::numeric_limits<std::uint64_t>::max();
    for (const Elf64_Phdr& segment : segments) {
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
        elf.codeStart = std::min(elf.codeStart, segment.p_vaddr);
        elf.codeEnd = std::max(elf.codeEnd, segment.p_vaddr + segment.p_memsz);
    }
    // With no code segment, both ends become 0 and the range is empty.
    if (elf.codeEnd == 0) elf.codeStart = 0;
    return elf;
}

const ElfFile::Section* ElfFile::Find(std::string_view name) const {
    // The first section of that name wins. The pointer leads into this object's list and must not
    // outlive it.
    const auto found = std::ranges::find(sections, name, &Section::name);
    return found == sections.end() ? nullptr : &*found;
}

std::optional<MappedFile> ElfFile::Map(const Section& section) const {
    return MappedFile::Open(file, section.offset, section.size);
}

}  // namespace corvel
