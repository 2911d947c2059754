/*
 * Turns addresses in an ELF file into source lines and inlined calls by running its DWARF line
 * programs, once to index them and again for each look-up. `Read` walks the line section unit by
 * unit and keeps the offset and code range of each program; `ReadUnits` then ties programs to
 * compile units, so it needs the list filled first. `PlacesAt` maps the sections afresh, reruns
 * the programs whose range holds an address, and passes the addresses it found to
 * `InlinedCallsAt`. Both passes go through `RunLineProgram` and must drop the same sequences, by
 * the bounds of the code.
 */
#include "platform/LineTable.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "platform/ByteReader.h"
#include "platform/ElfFile.h"
#include "platform/InlinedCalls.h"
#include "platform/MappedFile.h"

namespace corvel {
namespace {

/// One line program: the length of its unit as it lies in the section, or zero where none can be read there.
std::uint64_t UnitLength(std::string_view section, std::uint64_t offset) {
    ByteReader reader{section, offset};
    std::uint64_t length = reader.Fixed<std::uint32_t>();
    std::uint64_t prefix = 4;
    // This value announces 64-bit DWARF, with the true length in the next eight bytes. The result
    // counts the prefix too, so that `Read` can step by it: a length of 100 gives 104, or 112 in
    // the wide form.
    if (length == 0xffffffff) {
        length = reader.Fixed<std::uint64_t>();
        prefix = 12;
    } else if (length >= 0xfffffff0) {
        // DWARF reserves these values, so they tell no length.
        return 0;
    }
    // Compared with what is left of the section, since adding a huge length to the position could
    // wrap.
    if (reader.failed || length > section.size() - reader.at) return 0;
    return prefix + length;
}

/// The version of the line program that a unit holds, or zero where it cannot be read.
unsigned LineProgramVersion(std::string_view unit) {
    ByteReader reader{unit};
    // The width of the length decides where the version lies: at byte 4, or at byte 12 in the wide
    // form.
    if (reader.Fixed<std::uint32_t>() == 0xffffffff) reader.Fixed<std::uint64_t>();
    const auto version = reader.Fixed<std::uint16_t>();
    return reader.failed ? 0 : version;
}

// The registers of the line program that are followed here. The defaults are those DWARF gives at
// the start of a sequence, so `Row{}` also serves as the reset.
struct Row {
    std::uint64_t address = 0;
    std::uint64_t file = 1;
    /// Kept unsigned, so that a spoilt program's steps wrap instead of overflowing; read back as signed.
    std::uint64_t line = 1;
};

/// Runs the line program of one unit, calling `onRow(sequenceStart, row, previous)` for each row after a sequence's
/// first, where `previous` is the row before it, whose code runs up to this row's address.
template <typename OnRow>
void RunLineProgram(std::string_view unit, std::vector<std::string_view>& files, OnRow onRow) {
    ByteReader reader{unit};
    const bool wide = reader.Fixed<std::uint32_t>() == 0xffffffff;
    if (wide) reader.Fixed<std::uint64_t>();
    const auto version = reader.Fixed<std::uint16_t>();
    // Version 5 lays out its header and file table differently. An early return reports no row and
    // may leave `files` as the last unit filled it, so callers use `files` only once a row has
    // been reported.
    if (version < 2 || version > 4) return;
    const std::uint64_t headerLength = wide ? reader.Fixed<std::uint64_t>() : reader.Fixed<std::uint32_t>();
    if (reader.failed || headerLength > unit.size() - reader.at) return;
    // The header's length counts from just after itself, which tells where the instructions start
    // whatever the tables before them hold.
    const std::size_t programStart = reader.at + headerLength;
    const std::uint64_t instructionLength = reader.Fixed<std::uint8_t>();
    if (version >= 4) reader.Fixed<std::uint8_t>();  // operations per instruction: one but on VLIW machines
    reader.Fixed<std::uint8_t>();                    // whether a row starts a statement
    const auto lineBase = reader.Fixed<std::int8_t>();
    const auto lineRange = reader.Fixed<std::uint8_t>();
    const auto opcodeBase = reader.Fixed<std::uint8_t>();
    // `lineRange` is a divisor below.
    if (lineRange == 0 || opcodeBase == 0) return;
    // Indexed by the opcode itself, so slot zero stays unused. The counts let the loop step over
    // opcodes that it does not handle.
    std::vector<std::uint8_t> argumentCounts(opcodeBase);
    for (std::size_t opcode = 1; opcode < opcodeBase; ++opcode) argumentCounts[opcode] = reader.Fixed<std::uint8_t>();
    // The folders: the names of the files are enough.
    for (bool more = true; more && !reader.AtEnd();) more = !reader.Text().empty();
    // The blank entry lets a file number serve as the index, and `assign` drops the names of the
    // unit run before. The names are views into the unit, so they last no longer than its mapping.
    files.assign(1, {});  // files are counted from one
    while (!reader.AtEnd()) {
        const std::string_view name = reader.Text();
        if (name.empty()) break;
        files.push_back(name);
        reader.Unsigned();  // folder
        reader.Unsigned();  // time
        reader.Unsigned();  // length
    }
    if (reader.failed) return;

    reader.at = programStart;
    Row row;
    std::uint64_t sequenceStart = 0;
    std::optional<Row> previous;
    const auto addRow = [&] {
        // The first row of a sequence has no code before it, so it only sets the start that later
        // rows are reported with.
        if (!previous) sequenceStart = row.address;
        if (previous) onRow(sequenceStart, row, *previous);
        previous = row;
    };
    const auto advance = [&](std::uint64_t operations) { row.address += operations * instructionLength; };
    while (!reader.AtEnd()) {
        const auto opcode = reader.Fixed<std::uint8_t>();
        if (opcode >= opcodeBase) {
            // A special opcode moves address and line at once and adds a row. With `opcodeBase`
            // 13, `lineBase` -5 and `lineRange` 14, opcode 100 gives 87: the address goes on by 87
            // / 14 = 6 instructions, the line by -5 + 87 % 14 = -2.
            const int adjusted = opcode - opcodeBase;
            advance(adjusted / lineRange);
            row.line += static_cast<std::uint64_t>(lineBase + adjusted % lineRange);
            addRow();
            continue;
        }
        switch (opcode) {
            case 0: {
                const std::uint64_t length = reader.Unsigned();
                // Cut to the end of the unit, so that a spoilt length ends the loop. Jumping to
                // `next` afterwards also passes over unknown extended opcodes and operands left
                // unread.
                const std::size_t next = reader.at + std::min<std::uint64_t>(length, unit.size() - reader.at);
                const auto extended = length == 0 ? 0 : reader.Fixed<std::uint8_t>();
                if (extended == 1) {  // end of a sequence
                    // This row's address is just past the sequence's code, which closes the range
                    // of the last real row.
                    addRow();
                    row = Row{};
                    previous.reset();
                } else if (extended == 2 && length == 9) {
                    // Length 9 is the opcode's byte and an address of eight.
                    row.address = reader.Fixed<std::uint64_t>();
                } else if (extended == 3) {
                    files.push_back(reader.Text());
                }
                reader.at = next;
                break;
            }
            case 1: addRow(); break;
            case 2: advance(reader.Unsigned()); break;
            case 3: row.line += static_cast<std::uint64_t>(reader.Signed()); break;
            case 4: row.file = reader.Unsigned(); break;
            // Moves the address as special opcode 255 would, but leaves the line alone and adds no
            // row: with `opcodeBase` 13 and `lineRange` 14, by 242 / 14 = 17 instructions.
            case 8: advance((255 - opcodeBase) / lineRange); break;
            // This operand is in bytes already, so it is not multiplied by `instructionLength`.
            case 9: row.address += reader.Fixed<std::uint16_t>(); break;
            default:
                for (int argument = 0; argument < argumentCounts[opcode]; ++argument) reader.Unsigned();
                break;
        }
    }
}

/// The line of a row, or of an inlined call, in the files of its line program; none where the program is spoilt.
std::optional<LineTable::SourceLine> LineIn(const std::vector<std::string_view>& files, std::uint64_t file,
                                            std::int64_t line) {
    // Files are counted from one.
    if (line <= 0 || line > std::numeric_limits<int>::max() || file == 0 || file >= files.size()) return std::nullopt;
    // Without a slash `rfind` gives `npos`, and adding one wraps to zero, which keeps the whole
    // name.
    const std::string_view name = files[file];
    return LineTable::SourceLine{std::string(name.substr(name.rfind('/') + 1)), static_cast<int>(line)};
}

}  // namespace

// Holds the mappings that the views of `View` point into, so it must outlive them. A section that
// is not mapped shows as an empty view.
struct LineTable::Mapped {
    std::optional<MappedFile> info;
    std::optional<MappedFile> abbreviations;
    std::optional<MappedFile> strings;
    std::optional<MappedFile> ranges;

    DebugSections View() const {
        const auto bytes = [](const std::optional<MappedFile>& mapped) {
            return mapped ? mapped->Bytes() : std::string_view();
        };
        return {bytes(info), bytes(abbreviations), bytes(strings), bytes(ranges)};
    }
};

LineTable::Mapped LineTable::Map() const {
    const auto map = [&](const Extent& extent) {
        // Size zero marks a section that `ReadUnits` found absent or compressed.
        return extent.size == 0 ? std::nullopt : MappedFile::Open(file, extent.offset, extent.size);
    };
    return {map(infoSection), map(abbreviationSection), map(stringSection), map(rangeSection)};
}

LineTable LineTable::Read(const ElfFile& elf) {
    LineTable table;
    const ElfFile::Section* section = elf.Find(".debug_line");
    const ElfFile::Section* info = elf.Find(".debug_info");
    // Set even where lines can still be read, as when only the compile units are compressed.
    table.skipped.compressed = (section && section->compressed) || (info && info->compressed) ||
                               elf.Find(".zdebug_line") || elf.Find(".zdebug_info");
    const std::optional<MappedFile> view =
        section && !section->compressed ? elf.Map(*section) : std::optional<MappedFile>();
    // With no programs stored, `PlacesAt` gives blank places without opening the file.
    if (!view) return table;
    table.file = elf.Path();
    table.lineSection = {section->offset, section->size};
    table.codeStart = elf.CodeStart();
    table.codeEnd = elf.CodeEnd();

    const std::string_view bytes = view->Bytes();
    std::vector<std::string_view> files;
    for (std::uint64_t offset = 0; offset < bytes.size();) {
        const std::uint64_t length = UnitLength(bytes, offset);
        // Without a length the next unit cannot be found, so the walk ends with the programs read
        // so far.
        if (length == 0) break;
        const std::string_view unit = bytes.substr(offset, length);
        if (LineProgramVersion(unit) > 4) ++table.skipped.newerPrograms;
        // `start` at the maximum and `end` at zero make an empty range, so a program with no
        // sequence in the code fails the test below and is not stored.
        Program program{.offset = offset, .start = std::numeric_limits<std::uint64_t>::max()};
        // The linker points the sequences of the code that it left out at or near address zero.
        RunLineProgram(unit, files, [&](std::uint64_t sequenceStart, const Row& row, const Row&) {
            // Tests the start of the sequence, so that a sequence is kept or dropped as a whole.
            if (sequenceStart < table.codeStart || sequenceStart >= table.codeEnd) return;
            program.start = std::min(program.start, sequenceStart);
            program.end = std::max(program.end, row.address);
        });
        if (program.start < program.end) table.programs.push_back(program);
        offset += length;
    }
    table.programs.shrink_to_fit();
    table.ReadUnits(elf);
    return table;
}

void LineTable::ReadUnits(const ElfFile& elf) {
    const auto extent = [&](const char* name) {
        const ElfFile::Section* section = elf.Find(name);
        return section && !section->compressed ? Extent{section->offset, section->size} : Extent{};
    };
    infoSection = extent(".debug_info");
    abbreviationSection = extent(".debug_abbrev");
    stringSection = extent(".debug_str");
    rangeSection = extent(".debug_ranges");
    const Mapped mapped = Map();
    const CompileUnits units = ReadCompileUnits(mapped.View());
    skipped.newerUnits = units.newer;
    for (Program& program : programs) {
        // Relies on `units` being sorted by line program. The search gives the first offset not
        // below the one sought, hence the test for equality; a program without a match still gives
        // lines, but no inlined calls.
        const auto found = std::ranges::lower_bound(units.units, program.offset, {}, &CompileUnit::lineProgram);
        if (found != units.units.end() && found->lineProgram == program.offset) program.unit = found->offset;
    }
}

std::vector<LineTable::Place> LineTable::PlacesAt(std::span<const std::uint64_t> addresses) const {
    std::vector<Place> places(addresses.size());
    const std::optional<MappedFile> view =
        programs.empty() ? std::nullopt : MappedFile::Open(file, lineSection.offset, lineSection.size);
    if (!view) return places;
    const Mapped mapped = Map();
    // Each program runs once, for all the addresses that it covers: the frames of a trace often share one.
    std::vector<bool> settled(addresses.size());
    std::vector<std::string_view> files;
    for (const Program& program : programs) {
        std::vector<std::size_t> covered;
        for (std::size_t index = 0; index < addresses.size(); ++index) {
            // The range may have gaps between sequences that another program fills, so an address
            // counts as settled only once a row is found for it, and is otherwise offered to later
            // programs.
            if (!settled[index] && program.start <= addresses[index] && addresses[index] < program.end) {
                covered.push_back(index);
            }
        }
        if (covered.empty()) continue;
        const std::string_view unit = view->Bytes().substr(program.offset, UnitLength(view->Bytes(), program.offset));
        std::vector<std::optional<Row>> found(covered.size());
        RunLineProgram(unit, files, [&](std::uint64_t sequenceStart, const Row& row, const Row& previous) {
            if (sequenceStart < codeStart || sequenceStart >= codeEnd) return;
            for (std::size_t at = 0; at < covered.size(); ++at) {
                const std::uint64_t address = addresses[covered[at]];
                if (!found[at] && previous.address <= address && address < row.address) found[at] = previous;
            }
        });
        // `held` and `heldIndex` run in step: the calls for `held[at]` belong to the place at
        // `heldIndex[at]`.
        std::vector<std::uint64_t> held;
        std::vector<std::size_t> heldIndex;
        for (std::size_t at = 0; at < covered.size(); ++at) {
            const std::optional<Row>& row = found[at];
            if (!row) continue;
            settled[covered[at]] = true;
            places[covered[at]].line = LineIn(files, row->file, static_cast<std::int64_t>(row->line));
            held.push_back(addresses[covered[at]]);
            heldIndex.push_back(covered[at]);
        }
        if (!program.unit || held.empty()) continue;
        const std::vector<std::vector<InlinedCall>> calls = InlinedCallsAt(mapped.View(), *program.unit, held);
        for (std::size_t at = 0; at < held.size(); ++at) {
            Place& place = places[heldIndex[at]];
            // The line run is that of the innermost call; each call stands at a line of the one that holds it.
            std::optional<SourceLine> line = std::move(place.line);
            for (auto call = calls[at].rbegin(); call != calls[at].rend(); ++call) {
                place.inlined.push_back({call->function, std::move(line)});
                line = LineIn(files, call->file, call->line);
            }
            place.line = std::move(line);
        }
    }
    return places;
}

}  // namespace corvel
