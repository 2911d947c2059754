/*
 * Reads the running test program as an ELF file, then copies of it with one thing spoilt each,
 * which have to be refused. The program has to be built with symbols and debugging information, or
 * the first checks fail.
 */
#include <cstddef>
#include <cstring>
#include <string>

#include <elf.h>
#include <gmock/gmock.h>

#include "platform/ElfFile.h"
#include "tests/support/SpoiltCopy.h"
#include "tests/support/TempFolder.h"

namespace corvel {
namespace {

TEST(ElfFile, ReadsThisProgramAndRefusesSpoiltCopies) {
    const std::optional<ElfFile> self = ElfFile::Read("/proc/self/exe");
    ASSERT_TRUE(self);
    EXPECT_TRUE(self->Find(".symtab") && self->Find(".debug_line"));
    EXPECT_LT(self->CodeStart(), self->CodeEnd());

    const TempFolder folder;
    // The 64-byte file header survives this cut, but the section table it points to does not.
    EXPECT_FALSE(ElfFile::Read(SpoiltCopy(folder, [](std::string& bytes) { bytes.resize(200); })));
    EXPECT_FALSE(ElfFile::Read(SpoiltCopy(folder, [](std::string& bytes) { bytes[EI_CLASS] = ELFCLASS32; })));
    // Section names said to be far larger than the file.
    EXPECT_FALSE(ElfFile::Read(SpoiltCopy(folder, [](std::string& bytes) {
        Elf64_Ehdr header{};
        std::memcpy(&header, bytes.data(), sizeof header);
        // The header tells where the section table starts and which entry describes the section
        // names.
        const std::size_t names = header.e_shoff + std::size_t{header.e_shstrndx} * sizeof(Elf64_Shdr);
        const std::uint64_t huge = std::uint64_t{1} << 40;
        std::memcpy(bytes.data() + names + offsetof(Elf64_Shdr, sh_size), &huge, sizeof huge);
    })));
}

}  // namespace
}  // namespace corvel
