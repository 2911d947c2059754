#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvel::sdk {

/// `Static` is the empty value of a key that the service does not know.
enum class ValueSource { Static = 0, Remote = 1, Default = 2 };

/// Every value is a text. Its typed readings give none for a text that is not of the type.
struct RemoteValue {
    std::string text;
    ValueSource source = ValueSource::Static;

    /// "true" or "1", "false" or "0", in either case.
    std::optional<bool> AsBool() const;
    std::optional<std::int64_t> AsInteger() const;
    std::optional<double> AsDouble() const;
    std::vector<std::uint8_t> AsBytes() const { return {text.begin(), text.end()}; }
};

}  // namespace corvel::sdk
