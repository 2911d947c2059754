/*
 * Looks up an address in this very program and compares the file, line and inlined call found for
 * it with what `__LINE__` recorded at the spot. The same lookup then runs on copies of the program
 * whose debugging sections are marked as newer, flagged as compressed or filled with rubbish.
 * InlinedAddress gives the address and sets the expected line, SpoiltCopy makes a copy, and
 * ReadCopy turns it into a table. All of it needs a build with debugging information.
 */
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <string>

#include <elf.h>
#include <gmock/gmock.h>
#include <link.h>

#include "platform/ElfFile.h"
#include "platform/LineTable.h"
#include "tests/support/SpoiltCopy.h"
#include "tests/support/TempFolder.h"

namespace corvel {
namespace {

// The distance between where the program was loaded and the addresses written in its file.
// Debugging information uses the latter, so it has to be taken off a running address.
std::uint64_t LoadBias() {
    std::uint64_t bias = 0;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* target) {
            *static_cast<std::uint64_t*>(target) = info->dlpi_addr;
            // The program itself is visited first, and a result other than zero ends the walk
            // there, before the shared libraries.
            return 1;
        },
        &bias);
    return bias;
}

// Set by InlinedAddress whenever it runs, so it has to be read after the call.
int inlinedLine = 0;

// Has to be a real call, or there would be no return address of its own that lies in the caller.
[[gnu::noinline]] std::uint64_t CallerAddress() {
    // A return address points behind the call and may already belong to the next line; one byte
    // back lies within the call.
    return reinterpret_cast<std::uint64_t>(__builtin_return_address(0)) - 1 - LoadBias();
}

// Inlined even without optimisation. The address therefore lies in the code of the test, and this
// function appears there as an inlined call.
[[gnu::always_inline]] inline std::uint64_t InlinedAddress() {
    inlinedLine = __LINE__ + 1;
    return CallerAddress();
}

/// A copy of this test program, with `spoil` applied to the bytes of one of its sections.
std::filesystem::path SpoiltCopy(const TempFolder& folder, const char* section,
                                 const std::function<void(char* bytes, std::size_t size)>& spoil) {
    const std::optional<ElfFile> self = ElfFile::Read("/proc/self/exe");
    const ElfFile::Section* found = self ? self->Find(section) : nullptr;
    return SpoiltCopy(folder, [&](std::string& bytes) {
        // Without such a section the copy stays intact, and callers that count units see zero.
        if (found) spoil(bytes.data() + found->offset, found->size);
    });
}

// A copy that is no readable ELF file gives an empty table, so a test fails on its expectations
// and not on an empty optional.
LineTable ReadCopy(const std::filesystem::path& copy) {
    const std::optional<ElfFile> elf = ElfFile::Read(copy);
    return elf ? LineTable::Read(*elf) : LineTable();
}

/// Marks every unit of a section with the version, and counts them.
int MarkEveryUnit(char* bytes, std::size_t size, std::uint16_t version) {
    int units = 0;
    // A unit starts with a 4-byte length that does not count itself, followed by the 2-byte
    // version. With a length of 100 at offset 0, the version goes to offset 4 and the next unit
    // starts at 104.
    for (std::size_t at = 0; at + 4 <= size;) {
        std::uint32_t length = 0;
        std::memcpy(&length, bytes + at, sizeof length);
        // This program's debugging information has no units of 64-bit offsets.
        if (length >= 0xfffffff0 || length < 2 || length > size - at - 4) break;
        // The check above has made sure that these two bytes lie within the section.
        std::memcpy(bytes + at + 4, &version, sizeof version);
        ++units;
        at += 4 + std::size_t{length};
    }
    return units;
}

TEST(LineTable, TellsInlinedCallsAndPassesOverUnitsOfLaterVersions) {
    const int line = __LINE__ + 1;
    const std::uint64_t address = InlinedAddress();
    const auto placeIn = [&](const LineTable& table) { return table.PlacesAt(std::span(&address, 1)).at(0); };

    const LineTable intact = ReadCopy("/proc/self/exe");
    EXPECT_EQ(intact.Skipped().newerPrograms, 0);
    EXPECT_EQ(intact.Skipped().newerUnits, 0);
    const LineTable::Place place = placeIn(intact);
    ASSERT_EQ(place.inlined.size(), 1U);
    EXPECT_EQ(place.inlined[0].function, "corvel::(anonymous namespace)::InlinedAddress()");
    ASSERT_TRUE(place.inlined[0].line);
    EXPECT_EQ(place.inlined[0].line->file, "LineTableTest.cpp");
    EXPECT_EQ(place.inlined[0].line->line, inlinedLine);
    // With the inlined call known, the place's own line is the one in this test that made the
    // call; the line inside InlinedAddress is given with the inlined call.
    ASSERT_TRUE(place.line);
    EXPECT_EQ(place.line->line, line);

    const TempFolder folder;
    // A copy with every unit of the section marked as of version 5, and how many there are.
    const auto markedCopy = [&](const char* section) {
        int units = 0;
        const LineTable table = ReadCopy(
            SpoiltCopy(folder, section, [&](char* bytes, std::size_t size) { units = MarkEveryUnit(bytes, size, 5); }));
        EXPECT_GT(units, 0) << section;
        return std::pair(table, units);
    };
    const auto [newerLines, programs] = markedCopy(".debug_line");
    // Each line program has to be counted as passed over, none read by guesswork.
    EXPECT_EQ(newerLines.Skipped().newerPrograms, programs);
    EXPECT_FALSE(placeIn(newerLines).line);
    EXPECT_THAT(placeIn(newerLines).inlined, testing::IsEmpty());

    const auto [newerUnits, units] = markedCopy(".debug_info");
    EXPECT_EQ(newerUnits.Skipped().newerUnits, units);
    // The lines are still read; only the inlined calls are not.
    ASSERT_TRUE(placeIn(newerUnits).line);
    // With no inlined calls known, the line table's answer stands as it is: the innermost line,
    // inside InlinedAddress, and not the line of the test.
    EXPECT_EQ(placeIn(newerUnits).line->line, inlinedLine);
    EXPECT_THAT(placeIn(newerUnits).inlined, testing::IsEmpty());
}

TEST(LineTable, SaysWhenTheDebuggingSectionsAreCompressed) {
    const TempFolder folder;
    EXPECT_FALSE(ReadCopy("/proc/self/exe").Skipped().compressed);

    const LineTable compressed = ReadCopy(SpoiltCopy(folder, [](std::string& bytes) {
        const std::optional<ElfFile> self = ElfFile::Read("/proc/self/exe");
        Elf64_Ehdr header{};
        std::memcpy(&header, bytes.data(), sizeof header);
        // At follows the order of the section table, so the same index finds the section's header
        // in the raw bytes.
        for (std::uint32_t index = 0; self && self->At(index); ++index) {
            if (self->At(index)->name != ".debug_line") continue;
            const std::size_t flags = header.e_shoff + index * sizeof(Elf64_Shdr) + offsetof(Elf64_Shdr, sh_flags);
            std::uint64_t value = 0;
            std::memcpy(&value, bytes.data() + flags, sizeof value);
            // Only the flag changes and the bytes stay plain, so the table has to go by the flag.
            value |= SHF_COMPRESSED;
            std::memcpy(bytes.data() + flags, &value, sizeof value);
        }
    }));
    EXPECT_TRUE(compressed.Skipped().compressed);
    const std::uint64_t address = InlinedAddress();
    EXPECT_FALSE(compressed.PlacesAt(std::span(&address, 1))[0].line);
}

TEST(LineTable, ReadsSpoiltDebuggingInformationWithoutFailing) {
    const TempFolder folder;
    // A fixed seed gives the same damage in every run, so a failure can be repeated.
    std::mt19937 random(7);
    const auto scramble = [&](char* bytes, std::size_t size) {
        // Past the first unit's header. How the entries of a unit are read when they are spoilt is tried byte by byte
        // on a small unit of its own; this is for the whole of a real file.
        for (std::size_t at = 11; at < size; ++at) {
            // Spoils about one byte in eight, which leaves enough intact for reading to get far
            // into the section.
            if (random() % 8 == 0) bytes[at] = static_cast<char>(random());
        }
    };
    // Overwrites the first header too, which scrambling spares, so even the first length is
    // nonsense.
    const auto fill = [](char* bytes, std::size_t size) { std::memset(bytes, 0xff, size); };
    const std::uint64_t address = InlinedAddress();
    for (const char* section : {".debug_info", ".debug_abbrev", ".debug_ranges", ".debug_str", ".debug_line"}) {
        for (const auto& spoil : {std::function<void(char*, std::size_t)>(scramble), {fill}}) {
            const LineTable table = ReadCopy(SpoiltCopy(folder, section, spoil));
            // What is found does not matter here, as long as the lookup returns.
            EXPECT_NO_THROW(table.PlacesAt(std::span(&address, 1))) << section;
        }
    }
}

}  // namespace
}  // namespace corvel
