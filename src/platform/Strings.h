#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace corvel {

/// Keeps empty pieces, so there is always one piece more than there are separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Without the ASCII white space at both ends.
std::string Trim(std::string_view text);

bool Contains(std::string_view text, std::string_view piece);
/// An empty `piece` is found nowhere.
std::string ReplaceAll(std::string_view text, std::string_view piece, std::string_view replacement);
std::string ReplaceFirst(std::string_view text, std::string_view piece, std::string_view replacement);

/// These read the whole text as one finite number, in every locale alike. A sign and outer white space are allowed;
/// anything else, or a number that does not fit, gives none.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// Whether the text is a number in the form that these read, only one out of the type's range.
bool IsOutOfInt64Range(std::string_view text);
bool IsOutOfDoubleRange(std::string_view text);

}  // namespace corvel
