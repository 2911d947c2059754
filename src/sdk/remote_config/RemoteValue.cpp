/*
 * Interprets the stored text afresh on each call and keeps no parsed result. A text that does not
 * fit the type gives nullopt, so the caller chooses the fallback.
 */
#include "sdk/remote_config/RemoteValue.h"

#include "platform/Strings.h"
#include "platform/Unicode.h"

namespace corvel::sdk {

std::optional<bool> RemoteValue::AsBool() const {
    const std::string word = ToLower(text);
    if (word == "true" || word == "1") return true;
    if (word == "false" || word == "0") return false;
    return std::nullopt;
}

std::optional<std::int64_t> RemoteValue::AsInteger() const {
    return ParseInt64(text);
}

std::optional<double> RemoteValue::AsDouble() const {
    return ParseDouble(text);
}

}  // namespace corvel::sdk
