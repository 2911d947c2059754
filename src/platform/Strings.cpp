/*
 * Cuts, joins, trims and replaces text, and reads numbers from it. ReplaceAll is a Split followed
 * by a Join, and the number readers share one path: trim, read with std::from_chars, then judge
 * the error code. A malformed number gives an empty optional, not an exception.
 */
#include "platform/Strings.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include <fmt/ranges.h>

namespace corvel {
namespace {

// Without the test an empty piece would be found at 0 each time, and Split would never get past
// it.
std::size_t Find(std::string_view text, std::string_view piece) {
    return piece.empty() ? text.npos : text.find(piece);
}

template <class Number>
std::errc Read(std::string_view text, Number& number) {
    // from_chars takes neither leading white space nor a leading plus, so both go first. The plus
    // stays before a minus, so that "+-5" fails instead of being read as -5.
    std::string digits = Trim(text);
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // A number that does not fit is still consumed to its end, so its range error gets through;
    // "12x" stops early and is invalid.
    return stop == end ? error : std::errc::invalid_argument;
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number number{};
    // from_chars also reads "inf" and "nan", which the test for a finite number turns away.
    if (Read(text, number) != std::errc() || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class Number>
bool IsOutOfRange(std::string_view text) {
    Number number{};
    return Read(text, number) == std::errc::result_out_of_range;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (std::size_t at = Find(text, separator); at != text.npos; at = Find(text, separator)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Trim(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == text.npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(whiteSpace) - first + 1));
}

// An empty piece counts as contained here, unlike in Find.
bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

std::string ReplaceAll(std::string_view text, std::string_view piece, std::string_view replacement) {
    // The replacement is not searched again: "aaa" with "aa" replaced by "b" is cut into "" and
    // "a", and gives "ba".
    return Join(Split(text, piece), replacement);
}

std::string ReplaceFirst(std::string_view text, std::string_view piece, std::string_view replacement) {
    std::string result(text);
    if (const std::size_t at = Find(text, piece); at != text.npos) result.replace(at, piece.size(), replacement);
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

bool IsOutOfInt64Range(std::string_view text) {
    return IsOutOfRange<std::int64_t>(text);
}

bool IsOutOfDoubleRange(std::string_view text) {
    return IsOutOfRange<double>(text);
}

}  // namespace corvel
