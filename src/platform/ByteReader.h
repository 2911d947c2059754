#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace corvel {

/// Reads numbers in this machine's byte order, and the variable-length ones of the debugging information. Past the
/// end, it reads zeros and remembers that it failed, so that a spoilt file is never read beyond its bytes.
struct ByteReader {
    std::string_view bytes;
    std::size_t at = 0;
    bool failed = false;

    bool AtEnd() const { return failed || at >= bytes.size(); }
    std::size_t Left() const { return at < bytes.size() ? bytes.size() - at : 0; }

    void Fail() {
        failed = true;
        at = bytes.size();
    }

    void Skip(std::uint64_t count) {
        if (count > Left()) return Fail();
        at += count;
    }

    template <typename Number>
    Number Fixed() {
        Number number{};
        if (Left() < sizeof number) {
            Fail();
            return number;
        }
        std::memcpy(&number, bytes.data() + at, sizeof number);
        at += sizeof number;
        return number;
    }

    /// A number of 1, 2, 4 or 8 bytes, as the file's header says.
    std::uint64_t Sized(unsigned size) {
        switch (size) {
            case 1: return Fixed<std::uint8_t>();
            case 2: return Fixed<std::uint16_t>();
            case 4: return Fixed<std::uint32_t>();
            case 8: return Fixed<std::uint64_t>();
            default: Fail(); return 0;
        }
    }

    std::uint64_t Unsigned() {
        std::uint64_t number = 0;
        for (int shift = 0;; shift = std::min(shift + 7, 64)) {
            const auto byte = Fixed<std::uint8_t>();
            if (shift < 64) number |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            if (!(byte & 0x80) || failed) return number;
        }
    }

    std::int64_t Signed() {
        std::uint64_t number = 0;
        int shift = 0;
        std::uint8_t byte = 0;
        do {
            byte = Fixed<std::uint8_t>();
            if (shift < 64) number |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
            shift = std::min(shift + 7, 64);
        } while ((byte & 0x80) && !failed);
        if (shift < 64 && (byte & 0x40)) number |= ~std::uint64_t{0} << shift;
        return static_cast<std::int64_t>(number);
    }

    std::string_view Text() {
        const std::size_t end = at < bytes.size() ? bytes.find('\0', at) : std::string_view::npos;
        if (end == std::string_view::npos) {
            Fail();
            return {};
        }
        const std::string_view text = bytes.substr(at, end - at);
        at = end + 1;
        return text;
    }
};

}  // namespace corvel
