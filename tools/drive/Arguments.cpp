/*
 * Takes a command line apart from the left. Each read removes its word from `rest` and trims what
 * follows, so `rest` starts at the next word and is empty once nothing but blanks remains. Errors
 * are thrown as std::invalid_argument.
 */
#include "tools/drive/Arguments.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/Strings.h"

namespace corvel::drive {

Arguments::Arguments(std::string_view line) : rest(Trim(line)) {}

// Reads from a copy, so the line itself is not consumed. A single number gives false, which lets
// callers take it as a name.
bool Arguments::AreNumbers() const {
    int count = 0;
    for (Arguments copy = *this; !copy.IsEmpty(); ++count) {
        if (!ParseDouble(copy.Word("a number"))) return false;
    }
    return count > 1;
}

std::string Arguments::Word(std::string_view what) {
    Expect(what);
    // Without a blank, find_first_of gives npos, and the minimum turns that into the whole rest.
    const size_t end = std::min(rest.find_first_of(" \t"), rest.size());
    std::string word = rest.substr(0, end);
    rest = Trim(rest.substr(end));
    return word;
}

double Arguments::Number(std::string_view what, double min, double max) {
    const std::string word = Word(what);
    const std::optional<double> number = ParseDouble(word);
    if (!number || *number < min || *number > max) {
        throw std::invalid_argument(fmt::format("{} must be a number from {} to {}, not '{}'", what, min, max, word));
    }
    return *number;
}

std::string Arguments::Rest(std::string_view what) {
    Expect(what);
    return std::exchange(rest, {});
}

void Arguments::End() const {
    if (!IsEmpty()) throw std::invalid_argument(fmt::format("'{}' is one argument too many", rest));
}

void Arguments::Expect(std::string_view what) const {
    if (IsEmpty()) throw std::invalid_argument(fmt::format("{} is missing", what));
}

}  // namespace corvel::drive
