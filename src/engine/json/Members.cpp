/*
 * Passes single members between a record and a JSON object, in the direction set by the
 * constructor used.
 */
#include "engine/json/Members.h"

#include <fmt/format.h>

namespace corvel {

Members::Members(const Json& source, Absent absent) : source(&source), absent(absent) {
    if (!source.IsObject()) throw JsonError("expected an object");
}

void Members::Write(std::string_view name, Json value) {
    target->emplace_back(name, std::move(value));
}

void Members::Read(std::string_view name, void* value, Reader reader) const {
    try {
        if (const Json* member = source->Find(name)) {
            reader(*member, value, absent);
        } else if (absent == Absent::IsZero) {
            reader(Json(), value, absent);
        }
    } catch (const JsonError& error) {
        // Each enclosing member puts its name in front as the error travels outward, as in
        // "position: x: expected a number".
        throw JsonError(fmt::format("{}: {}", name, error.what()));
    }
}

}  // namespace corvel
