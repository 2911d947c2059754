#include <cstdint>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/InlinedCalls.h"

namespace corvel {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

/// Bytes of debugging information, written as a compiler lays them out for this machine.
struct Bytes {
    std::string data;

    Bytes& U8(std::uint64_t value) { return Put(value, 1); }
    Bytes& U16(std::uint64_t value) { return Put(value, 2); }
    Bytes& U32(std::uint64_t value) { return Put(value, 4); }
    Bytes& U64(std::uint64_t value) { return Put(value, 8); }
    Bytes& Uleb(std::uint64_t value) {
        do {
            const auto byte = static_cast<char>(value & 0x7f);
            value >>= 7;
            data += static_cast<char>(byte | (value ? 0x80 : 0));
        } while (value);
        return *this;
    }
    Bytes& Text(std::string_view text) {
        data += text;
        data += '\0';
        return *this;
    }

private:
    Bytes& Put(std::uint64_t value, int size) {
        for (int byte = 0; byte < size; ++byte) data += static_cast<char>(value >> (8 * byte));
        return *this;
    }
};

/// A compile unit after one that names no code, based at 0x800. Its function at 0x1000 has `a::outer` inlined over two
/// ranges, and into that `inner`; and `inner` once more over a range that counts from the unit's base. Its function at
/// 0x1800 holds none of the addresses looked up, yet has calls of its own: one whose range list has `farPairs` pairs
/// that hold nothing. At 0x2000 is a function into which nothing is inlined.
struct Unit {
    std::string info;
    std::string abbreviations;
    std::string strings;
    std::string ranges;
    std::uint64_t offset = 0;

    explicit Unit(std::uint16_t version = 4, std::size_t farPairs = 0) {
        enum Code { unit = 1, declaration, function, rangedCall, call, leaf, bare, indirectDeclaration, indirectCall };
        constexpr std::uint64_t address = 0x01, data1 = 0x0b, data4 = 0x06, strp = 0x0e, udata = 0x0f, ref4 = 0x13,
                                indirect = 0x16, secOffset = 0x17;
        constexpr std::uint64_t name = 0x03, lineProgram = 0x10, lowPc = 0x11, highPc = 0x12, origin = 0x31,
                                rangeList = 0x55, callFile = 0x58, callLine = 0x59, linkageName = 0x6e;
        Bytes table;
        const auto declare = [&](Code code, std::uint64_t tag, bool children,
                                 std::vector<std::pair<std::uint64_t, std::uint64_t>> layouts) {
            table.Uleb(code).Uleb(tag).U8(children ? 1 : 0);
            for (const auto& [attribute, form] : layouts) table.Uleb(attribute).Uleb(form);
            table.Uleb(0).Uleb(0);
        };
        // The declarations and the plain calls have values of fixed sizes only, so they can be stepped over.
        declare(unit, 0x11, true, {{lowPc, address}, {lineProgram, secOffset}});
        declare(declaration, 0x2e, false, {{name, strp}, {linkageName, strp}});
        declare(function, 0x2e, true, {{lowPc, address}, {highPc, data4}});
        declare(rangedCall, 0x1d, true, {{origin, ref4}, {rangeList, secOffset}, {callFile, data1}, {callLine, udata}});
        declare(call, 0x1d, false,
                {{origin, ref4}, {lowPc, address}, {highPc, address}, {callFile, data1}, {callLine, data1}});
        declare(leaf, 0x2e, false, {{lowPc, address}, {highPc, data4}});
        declare(bare, 0x11, false, {});
        // Forms that the entry names itself.
        declare(indirectDeclaration, 0x2e, false, {{name, indirect}, {linkageName, strp}});
        declare(indirectCall, 0x1d, false,
                {{origin, indirect}, {lowPc, address}, {highPc, address}, {callFile, data1}, {callLine, data1}});
        abbreviations = table.U8(0).data;

        strings = Bytes().Text("_ZN1a5outerEv").Text("").Text("outer").Text("inner").data;
        constexpr std::uint32_t outerName = 15, innerName = 21, outerLinkageName = 0, noName = 14;
        // The first list moves the base from the unit's to the function's; the second counts from the unit's.
        Bytes lists;
        lists.U64(~std::uint64_t{0}).U64(0x1000).U64(0x10).U64(0x40).U64(0x60).U64(0x70).U64(0).U64(0);
        lists.U64(0x880).U64(0x890).U64(0).U64(0);
        for (std::size_t pair = 0; pair < farPairs; ++pair) lists.U64(1).U64(1);
        ranges = lists.U64(0).U64(0).data;
        constexpr std::uint32_t fromFunction = 0, fromUnit = 64, far = 96;

        constexpr std::uint32_t header = 11;
        Bytes entries;
        const auto here = [&] { return static_cast<std::uint32_t>(header + entries.data.size()); };
        entries.Uleb(unit).U64(0x800).U32(0);
        const std::uint32_t outer = here();
        entries.Uleb(declaration).U32(outerName).U32(outerLinkageName);
        const std::uint32_t inner = here();
        entries.Uleb(indirectDeclaration).Uleb(strp).U32(innerName).U32(noName);
        entries.Uleb(function).U64(0x1800).U32(0x100);
        entries.Uleb(call).U32(inner).U64(0x1810).U64(0x1820).U8(3).U8(30);
        entries.Uleb(rangedCall).U32(inner).U32(far).U8(3).Uleb(31);
        entries.U8(0);
        entries.U8(0);
        entries.Uleb(function).U64(0x1000).U32(0x100);
        entries.Uleb(rangedCall).U32(outer).U32(fromFunction).U8(1).Uleb(10);
        entries.Uleb(indirectCall).Uleb(ref4).U32(inner).U64(0x1020).U64(0x1030).U8(2).U8(20);
        entries.U8(0);
        entries.Uleb(rangedCall).U32(inner).U32(fromUnit).U8(4).Uleb(40);
        entries.U8(0);
        entries.U8(0);
        entries.Uleb(leaf).U64(0x2000).U32(0x10);
        entries.U8(0);
        const std::string padding = Bytes().U32(8).U16(4).U32(0).U8(8).Uleb(bare).data;
        offset = padding.size();
        info = padding + Bytes().U32(7 + entries.data.size()).U16(version).U32(0).U8(8).data + entries.data;
    }

    DebugSections Sections() const { return {info, abbreviations, strings, ranges}; }
};

constexpr std::uint64_t inBoth = 0x1025;
constexpr std::uint64_t inOuterOnly = 0x1065;
constexpr std::uint64_t betweenRanges = 0x1050;
constexpr std::uint64_t fromTheUnitsBase = 0x1085;
constexpr std::uint64_t inLeaf = 0x2005;
constexpr std::uint64_t nowhere = 0x3000;
const std::vector<std::uint64_t> addresses{inBoth, inOuterOnly, betweenRanges, fromTheUnitsBase, inLeaf, nowhere};

auto Call(const std::string& function, std::uint64_t file, std::int64_t line) {
    return testing::AllOf(Field(&InlinedCall::function, function), Field(&InlinedCall::file, file),
                          Field(&InlinedCall::line, line));
}

TEST(InlinedCalls, TellsTheCallsInlinedAtEachAddressOutermostFirst) {
    const Unit unit;
    const CompileUnits units = ReadCompileUnits(unit.Sections());
    ASSERT_EQ(units.units.size(), 1U);
    EXPECT_EQ(units.units[0].offset, unit.offset);
    EXPECT_EQ(units.newer, 0);

    const auto calls = InlinedCallsAt(unit.Sections(), unit.offset, addresses);
    ASSERT_EQ(calls.size(), addresses.size());
    // By its linkage name where it has one.
    EXPECT_THAT(calls[0], ElementsAre(Call("a::outer()", 1, 10), Call("inner", 2, 20)));
    EXPECT_THAT(calls[1], ElementsAre(Call("a::outer()", 1, 10)));
    EXPECT_THAT(calls[2], IsEmpty());
    EXPECT_THAT(calls[3], ElementsAre(Call("inner", 4, 40)));
    EXPECT_THAT(calls[4], IsEmpty());
    EXPECT_THAT(calls[5], IsEmpty());
}

TEST(InlinedCalls, ReadsRangeListsOnlyInTheFunctionsThatHoldAnAddress) {
    // The list of the call in the function at 0x1800 is longer than an address may read, which would leave the lists
    // in the function at 0x1000 unread.
    const Unit unit(4, 20000);
    const auto calls = InlinedCallsAt(unit.Sections(), unit.offset, addresses);
    EXPECT_THAT(calls[0], ElementsAre(Call("a::outer()", 1, 10), Call("inner", 2, 20)));
    EXPECT_THAT(calls[3], ElementsAre(Call("inner", 4, 40)));
}

TEST(InlinedCalls, LeavesAUnitOfALaterVersionUnread) {
    const Unit unit(5);
    EXPECT_THAT(ReadCompileUnits(unit.Sections()).units, IsEmpty());
    EXPECT_EQ(ReadCompileUnits(unit.Sections()).newer, 1);
    for (const auto& calls : InlinedCallsAt(unit.Sections(), unit.offset, addresses)) EXPECT_THAT(calls, IsEmpty());
}

TEST(InlinedCalls, ReadsEveryCutAndSpoiltCopyWithoutFailing) {
    const Unit unit;
    const auto expectRead = [&](const DebugSections& sections) {
        EXPECT_LE(ReadCompileUnits(sections).units.size(), 1U);
        EXPECT_EQ(InlinedCallsAt(sections, unit.offset, addresses).size(), addresses.size());
    };
    for (const auto member : {&Unit::info, &Unit::abbreviations, &Unit::strings, &Unit::ranges}) {
        for (std::size_t at = 0; at < (unit.*member).size(); ++at) {
            Unit cut = unit;
            (cut.*member).resize(at);
            expectRead(cut.Sections());
            for (const char spoilt : {'\x00', '\x7f', '\x80', '\xff'}) {
                Unit changed = unit;
                (changed.*member)[at] = spoilt;
                expectRead(changed.Sections());
            }
        }
    }
    // Range lists that run on to the end of the section hold nothing, and the walk goes on past them.
    Unit endless = unit;
    endless.ranges.assign(1 << 20, '\x01');
    const auto calls = InlinedCallsAt(endless.Sections(), endless.offset, addresses);
    EXPECT_THAT(calls[0], ElementsAre(Call("inner", 2, 20)));
    EXPECT_THAT(calls[1], IsEmpty());
}

}  // namespace
}  // namespace corvel
