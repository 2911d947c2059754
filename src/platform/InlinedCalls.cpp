#include "platform/InlinedCalls.h"

#include <algorithm>
#include <map>
#include <optional>
#include <span>

#include "platform/ByteReader.h"
#include "platform/Demangle.h"

namespace corvel {
namespace {

namespace tag {
constexpr std::uint64_t inlinedSubroutine = 0x1d;
constexpr std::uint64_t subprogram = 0x2e;
}  // namespace tag

namespace attribute {
constexpr std::uint64_t name = 0x03;
constexpr std::uint64_t stmtList = 0x10;
constexpr std::uint64_t lowPc = 0x11;
constexpr std::uint64_t highPc = 0x12;
constexpr std::uint64_t abstractOrigin = 0x31;
constexpr std::uint64_t completes = 0x47;  // the declaration that an entry completes
constexpr std::uint64_t ranges = 0x55;
constexpr std::uint64_t callFile = 0x58;
constexpr std::uint64_t callLine = 0x59;
constexpr std::uint64_t linkageName = 0x6e;
constexpr std::uint64_t oldLinkageName = 0x2007;
}  // namespace attribute

namespace form {
constexpr std::uint64_t address = 0x01;
constexpr std::uint64_t block2 = 0x03;
constexpr std::uint64_t block4 = 0x04;
constexpr std::uint64_t data2 = 0x05;
constexpr std::uint64_t data4 = 0x06;
constexpr std::uint64_t data8 = 0x07;
constexpr std::uint64_t string = 0x08;
constexpr std::uint64_t block = 0x09;
constexpr std::uint64_t block1 = 0x0a;
constexpr std::uint64_t data1 = 0x0b;
constexpr std::uint64_t flag = 0x0c;
constexpr std::uint64_t sdata = 0x0d;
constexpr std::uint64_t strp = 0x0e;
constexpr std::uint64_t udata = 0x0f;
constexpr std::uint64_t refAddress = 0x10;
constexpr std::uint64_t ref1 = 0x11;
constexpr std::uint64_t ref2 = 0x12;
constexpr std::uint64_t ref4 = 0x13;
constexpr std::uint64_t ref8 = 0x14;
constexpr std::uint64_t refUdata = 0x15;
constexpr std::uint64_t indirect = 0x16;
constexpr std::uint64_t secOffset = 0x17;
constexpr std::uint64_t exprloc = 0x18;
constexpr std::uint64_t flagPresent = 0x19;
constexpr std::uint64_t refSig8 = 0x20;
constexpr std::uint64_t implicitConst = 0x21;
constexpr std::uint64_t refAlternate = 0x1f20;
constexpr std::uint64_t strpAlternate = 0x1f21;
}  // namespace form

constexpr unsigned firstVersion = 2;
constexpr unsigned lastVersion = 4;
/// How far a name is looked for through the entries that an inlined call's refers to.
constexpr int longestNameChain = 4;
/// The pairs of range lists read for an address at most. In the game's largest functions, with all that is inlined
/// into them, an address reads about 1,500; lists spoilt to run on to the end of their section would otherwise be read
/// again for every entry.
constexpr std::size_t rangePairsPerAddress = 16384;

struct UnitHeader {
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    std::uint64_t firstEntry = 0;
    unsigned version = 0;
    unsigned offsetSize = 4;
    unsigned addressSize = 8;
    std::uint64_t abbreviations = 0;
};

/// None where no unit can be read there. A unit of another version has only its bounds and version read.
std::optional<UnitHeader> ReadUnitHeader(std::string_view info, std::uint64_t offset) {
    ByteReader reader{info, offset};
    UnitHeader unit{.start = offset};
    std::uint64_t length = reader.Fixed<std::uint32_t>();
    if (length == 0xffffffff) {
        length = reader.Fixed<std::uint64_t>();
        unit.offsetSize = 8;
    } else if (length >= 0xfffffff0) {
        return std::nullopt;
    }
    if (reader.failed || length == 0 || length > reader.Left()) return std::nullopt;
    unit.end = reader.at + length;
    unit.version = reader.Fixed<std::uint16_t>();
    if (unit.version < firstVersion || unit.version > lastVersion) return unit;
    unit.abbreviations = reader.Sized(unit.offsetSize);
    unit.addressSize = reader.Fixed<std::uint8_t>();
    unit.firstEntry = reader.at;
    if (reader.failed || unit.firstEntry > unit.end || (unit.addressSize != 4 && unit.addressSize != 8)) {
        return std::nullopt;
    }
    return unit;
}

struct AttributeLayout {
    std::uint64_t name = 0;
    std::uint64_t form = 0;
};

struct Abbreviation {
    std::uint64_t code = 0;
    std::uint64_t tag = 0;
    bool children = false;
    std::size_t first = 0;
    std::size_t count = 0;
    /// The bytes of an entry whose every value has a size of its own, which can be stepped over unread.
    std::optional<std::size_t> size;
    /// Whether its entries tell of code, as the declaration of an inlined function does not.
    bool placed = false;
};

/// The bytes of a value of the form, where they do not depend on the value.
std::optional<std::size_t> FixedSize(std::uint64_t valueForm, const UnitHeader& unit) {
    switch (valueForm) {
        case form::flagPresent:
        case form::implicitConst: return 0;
        case form::data1:
        case form::ref1:
        case form::flag: return 1;
        case form::data2:
        case form::ref2: return 2;
        case form::data4:
        case form::ref4: return 4;
        case form::data8:
        case form::ref8:
        case form::refSig8: return 8;
        case form::address: return unit.addressSize;
        case form::refAddress: return unit.version == 2 ? unit.addressSize : unit.offsetSize;
        case form::strp:
        case form::secOffset:
        case form::refAlternate:
        case form::strpAlternate: return unit.offsetSize;
        default: return std::nullopt;
    }
}

/// How the entries of one unit are laid out.
struct Abbreviations {
    std::vector<Abbreviation> list;
    std::vector<AttributeLayout> layouts;

    const Abbreviation* Find(std::uint64_t code) const {
        // Compilers number them from one, in order.
        if (code - 1 < list.size() && list[code - 1].code == code) return &list[code - 1];
        const auto found = std::ranges::find(list, code, &Abbreviation::code);
        return found == list.end() ? nullptr : &*found;
    }
};

Abbreviations ReadAbbreviations(std::string_view section, const UnitHeader& unit) {
    Abbreviations table;
    const std::uint64_t offset = unit.abbreviations;
    ByteReader reader{section, offset};
    if (offset > section.size()) return table;
    while (!reader.AtEnd()) {
        Abbreviation abbreviation{.code = reader.Unsigned()};
        if (abbreviation.code == 0) break;
        abbreviation.tag = reader.Unsigned();
        abbreviation.children = reader.Fixed<std::uint8_t>() != 0;
        abbreviation.first = table.layouts.size();
        while (!reader.AtEnd()) {
            const AttributeLayout layout{.name = reader.Unsigned(), .form = reader.Unsigned()};
            if (layout.name == 0 && layout.form == 0) break;
            // Its value lies in the abbreviation, not in the entry.
            if (layout.form == form::implicitConst) reader.Signed();
            table.layouts.push_back(layout);
        }
        abbreviation.count = table.layouts.size() - abbreviation.first;
        abbreviation.size = 0;
        for (std::size_t index = abbreviation.first; index < table.layouts.size() && abbreviation.size; ++index) {
            const std::optional<std::size_t> size = FixedSize(table.layouts[index].form, unit);
            abbreviation.size = size ? std::optional(*abbreviation.size + *size) : std::nullopt;
        }
        abbreviation.placed = std::ranges::any_of(
            std::span(table.layouts).subspan(abbreviation.first, abbreviation.count),
            [](std::uint64_t name) { return name == attribute::lowPc || name == attribute::ranges; },
            &AttributeLayout::name);
        table.list.push_back(abbreviation);
    }
    return table;
}

/// What an entry tells of code and names; the rest is skipped.
struct Entry {
    std::uint64_t code = 0;
    std::uint64_t tag = 0;
    bool children = false;
    std::optional<std::uint64_t> lowPc;
    std::optional<std::uint64_t> highPc;
    bool highPcIsLength = false;
    std::optional<std::uint64_t> ranges;
    std::uint64_t origin = 0;
    std::uint64_t completes = 0;
    std::uint64_t callFile = 0;
    std::int64_t callLine = 0;
    std::optional<std::uint64_t> lineProgram;
    /// Names that lie in the entry itself, or else where they lie among the unit's strings: most entries that are read
    /// are never named, so those are looked up only when one is.
    std::string_view name;
    std::string_view linkageName;
    std::optional<std::uint64_t> nameAt;
    std::optional<std::uint64_t> linkageNameAt;
};

class EntryReader {
public:
    EntryReader(const DebugSections& sections, const UnitHeader& unit, const Abbreviations& abbreviations)
        : sections(sections), unit(unit), abbreviations(abbreviations) {}

    /// The entry at the reader; false where it cannot be read. A code of zero ends a list of children. Unless `whole`,
    /// an entry other than a function's may be stepped over, leaving only its tag and whether it has children.
    bool Read(ByteReader& reader, Entry& entry, bool whole = true) const {
        entry = Entry{.code = reader.Unsigned()};
        if (reader.failed) return false;
        if (entry.code == 0) return true;
        const Abbreviation* abbreviation = abbreviations.Find(entry.code);
        if (!abbreviation) return false;
        entry.tag = abbreviation->tag;
        entry.children = abbreviation->children;
        if (!whole && (entry.tag != tag::subprogram || !abbreviation->placed) && abbreviation->size) {
            reader.Skip(*abbreviation->size);
            return !reader.failed;
        }
        for (std::size_t index = 0; index < abbreviation->count; ++index) {
            const AttributeLayout& layout = abbreviations.layouts[abbreviation->first + index];
            std::uint64_t number = 0;
            std::string_view text;
            std::uint64_t valueForm = layout.form;
            if (!ReadValue(reader, valueForm, number, text, true)) return false;
            Keep(entry, layout, valueForm, number, text);
        }
        return !reader.failed;
    }

    /// Entries refer to others by their offset in the section.
    bool InUnit(std::uint64_t offset) const { return offset >= unit.firstEntry && offset < unit.end; }

    std::string_view StringAt(std::uint64_t offset) const {
        ByteReader strings{sections.strings, offset};
        return offset < sections.strings.size() ? strings.Text() : std::string_view();
    }

private:
    /// `valueForm` becomes the form that the value has, where the entry itself names it.
    bool ReadValue(ByteReader& reader, std::uint64_t& valueForm, std::uint64_t& number, std::string_view& text,
                   bool mayBeIndirect) const {
        switch (valueForm) {
            case form::address: number = reader.Sized(unit.addressSize); break;
            case form::data1:
            case form::ref1:
            case form::flag: number = reader.Fixed<std::uint8_t>(); break;
            case form::data2:
            case form::ref2: number = reader.Fixed<std::uint16_t>(); break;
            case form::data4:
            case form::ref4: number = reader.Fixed<std::uint32_t>(); break;
            case form::data8:
            case form::ref8:
            case form::refSig8: number = reader.Fixed<std::uint64_t>(); break;
            case form::sdata: number = static_cast<std::uint64_t>(reader.Signed()); break;
            case form::udata:
            case form::refUdata: number = reader.Unsigned(); break;
            case form::string: text = reader.Text(); break;
            case form::refAddress: number = reader.Sized(unit.version == 2 ? unit.addressSize : unit.offsetSize); break;
            case form::strp:
            case form::secOffset:
            case form::refAlternate:
            case form::strpAlternate: number = reader.Sized(unit.offsetSize); break;
            case form::block1: reader.Skip(reader.Fixed<std::uint8_t>()); break;
            case form::block2: reader.Skip(reader.Fixed<std::uint16_t>()); break;
            case form::block4: reader.Skip(reader.Fixed<std::uint32_t>()); break;
            case form::block:
            case form::exprloc: reader.Skip(reader.Unsigned()); break;
            case form::flagPresent: number = 1; break;
            case form::implicitConst: break;
            case form::indirect:
                valueForm = reader.Unsigned();
                return mayBeIndirect && ReadValue(reader, valueForm, number, text, false);
            default: return false;
        }
        // References within the unit count from its start.
        if (valueForm >= form::ref1 && valueForm <= form::refUdata) number += unit.start;
        return !reader.failed;
    }

    static void Keep(Entry& entry, const AttributeLayout& layout, std::uint64_t valueForm, std::uint64_t number,
                     std::string_view text) {
        const bool elsewhere = valueForm == form::strp;
        switch (layout.name) {
            case attribute::name: elsewhere ? void(entry.nameAt = number) : void(entry.name = text); break;
            case attribute::linkageName:
            case attribute::oldLinkageName:
                elsewhere ? void(entry.linkageNameAt = number) : void(entry.linkageName = text);
                break;
            case attribute::lowPc: entry.lowPc = number; break;
            case attribute::highPc:
                entry.highPc = number;
                entry.highPcIsLength = valueForm != form::address;
                break;
            case attribute::ranges: entry.ranges = number; break;
            case attribute::abstractOrigin: entry.origin = number; break;
            case attribute::completes: entry.completes = number; break;
            case attribute::callFile: entry.callFile = number; break;
            case attribute::callLine: entry.callLine = static_cast<std::int64_t>(number); break;
            case attribute::stmtList: entry.lineProgram = number; break;
            default: break;
        }
    }

    const DebugSections& sections;
    const UnitHeader& unit;
    const Abbreviations& abbreviations;
};

/// Whether the entry's code holds the address. `base` is the unit's lowest address, from which its ranges count.
/// Each pair of a range list that is read spends one of `budget`.
bool Holds(const Entry& entry, std::uint64_t address, std::uint64_t base, const UnitHeader& unit,
           std::string_view ranges, std::size_t& budget) {
    if (entry.lowPc && entry.highPc) {
        const std::uint64_t end = entry.highPcIsLength ? *entry.lowPc + *entry.highPc : *entry.highPc;
        return *entry.lowPc <= address && address < end;
    }
    if (!entry.ranges || *entry.ranges >= ranges.size()) return false;
    const std::uint64_t baseMark = unit.addressSize == 8 ? ~std::uint64_t{0} : 0xffffffff;
    for (ByteReader reader{ranges, *entry.ranges}; !reader.AtEnd() && budget > 0; --budget) {
        const std::uint64_t start = reader.Sized(unit.addressSize);
        const std::uint64_t end = reader.Sized(unit.addressSize);
        if (reader.failed || (start == 0 && end == 0)) break;
        if (start == baseMark) {
            base = end;
        } else if (base + start <= address && address < base + end) {
            return true;
        }
    }
    return false;
}

/// The name of the function that an inlined call's entry refers to, through the declaration it completes.
std::string FunctionName(const EntryReader& entries, std::string_view info, std::uint64_t offset) {
    for (int step = 0; step < longestNameChain && entries.InUnit(offset); ++step) {
        ByteReader reader{info, offset};
        Entry entry;
        if (!entries.Read(reader, entry) || entry.code == 0) break;
        const std::string_view linkageName =
            entry.linkageNameAt ? entries.StringAt(*entry.linkageNameAt) : entry.linkageName;
        if (!linkageName.empty()) return Demangle(std::string(linkageName).c_str());
        const std::string_view name = entry.nameAt ? entries.StringAt(*entry.nameAt) : entry.name;
        if (!name.empty()) return std::string(name);
        offset = entry.origin ? entry.origin : entry.completes;
    }
    return {};
}

}  // namespace

CompileUnits ReadCompileUnits(const DebugSections& sections) {
    CompileUnits found;
    for (std::uint64_t offset = 0; offset < sections.info.size();) {
        const std::optional<UnitHeader> unit = ReadUnitHeader(sections.info, offset);
        if (!unit) break;
        offset = unit->end;
        if (unit->version > lastVersion) ++found.newer;
        if (unit->version < firstVersion || unit->version > lastVersion) continue;
        // Only the unit's own entry, the first, is read: it names the line program.
        const Abbreviations abbreviations = ReadAbbreviations(sections.abbreviations, *unit);
        const EntryReader entries(sections, *unit, abbreviations);
        ByteReader reader{sections.info.substr(0, unit->end), unit->firstEntry};
        Entry entry;
        if (entries.Read(reader, entry) && entry.lineProgram) found.units.push_back({unit->start, *entry.lineProgram});
    }
    std::ranges::sort(found.units, {}, &CompileUnit::lineProgram);
    return found;
}

std::vector<std::vector<InlinedCall>> InlinedCallsAt(const DebugSections& sections, std::uint64_t unitOffset,
                                                     std::span<const std::uint64_t> addresses) {
    std::vector<std::vector<InlinedCall>> calls(addresses.size());
    const std::optional<UnitHeader> unit = ReadUnitHeader(sections.info, unitOffset);
    if (!unit || unit->version < firstVersion || unit->version > lastVersion) return calls;
    const Abbreviations abbreviations = ReadAbbreviations(sections.abbreviations, *unit);
    const EntryReader entries(sections, *unit, abbreviations);
    const std::string_view info = sections.info.substr(0, unit->end);

    struct Open {
        int depth = 0;
        std::uint64_t origin = 0;
        std::uint64_t file = 0;
        std::int64_t line = 0;
    };
    std::vector<std::vector<Open>> chains(addresses.size());
    // The depth of the function that holds each address, while its entries are being read.
    constexpr int outside = -1;
    std::vector<int> functionDepth(addresses.size(), outside);
    std::vector<bool> done(addresses.size());
    std::size_t doneCount = 0;
    // Reading every entry of a large unit took milliseconds: those outside the functions that hold an address are
    // stepped over where their size allows.
    std::size_t openFunctions = 0;
    std::vector<std::size_t> rangeBudgets(addresses.size(), rangePairsPerAddress);
    std::uint64_t base = 0;
    int depth = 0;
    Entry entry;
    for (ByteReader reader{info, unit->firstEntry};
         doneCount < addresses.size() && entries.Read(reader, entry, depth == 0 || openFunctions > 0);) {
        if (entry.code == 0) {
            if (--depth <= 0) break;
            for (std::size_t index = 0; index < addresses.size(); ++index) {
                if (!done[index] && functionDepth[index] != outside && depth <= functionDepth[index]) {
                    done[index] = true;
                    ++doneCount;
                    --openFunctions;
                }
            }
            continue;
        }
        if (depth == 0) base = entry.lowPc.value_or(0);
        if (entry.tag == tag::subprogram || entry.tag == tag::inlinedSubroutine) {
            for (std::size_t index = 0; index < addresses.size(); ++index) {
                // An inlined call counts only within the function that holds the address.
                const bool counts = !done[index] && (entry.tag == tag::subprogram || functionDepth[index] != outside);
                if (!counts || !Holds(entry, addresses[index], base, *unit, sections.ranges, rangeBudgets[index]))
                    continue;
                std::vector<Open>& chain = chains[index];
                if (entry.tag == tag::subprogram) {
                    chain.clear();
                    if (!entry.children) {
                        // A function into which nothing was inlined.
                        if (functionDepth[index] != outside) --openFunctions;
                        done[index] = true;
                        ++doneCount;
                        continue;
                    }
                    if (functionDepth[index] == outside) ++openFunctions;
                    functionDepth[index] = depth;
                } else {
                    std::erase_if(chain, [&](const Open& open) { return open.depth >= depth; });
                    chain.push_back({depth, entry.origin, entry.callFile, entry.callLine});
                }
            }
        }
        if (entry.children) ++depth;
    }

    std::map<std::uint64_t, std::string> names;
    for (std::size_t index = 0; index < addresses.size(); ++index) {
        for (const Open& open : chains[index]) {
            auto [name, added] = names.try_emplace(open.origin);
            if (added) name->second = FunctionName(entries, info, open.origin);
            calls[index].push_back({name->second, open.file, open.line});
        }
    }
    return calls;
}

}  // namespace corvel
