/*
 * Holds a JSON value as one variant and gives checked access to it. The constructors choose the
 * alternative, the Is methods test which one is held, and the As methods throw JsonError through
 * Expect when it is another. Objects are vectors of pairs, which keeps their order but makes Find
 * a linear search; operator[] and Set both rest on it.
 */
#include "engine/json/Json.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace corvel {
namespace {

// Goes through the shortest decimal text, because a plain widening would turn 0.1f into about
// 0.100000001490116, while its spelling "0.1" parses to the double 0.1.
double WidenAsSpelt(float number) {
    std::array<char, 32> spelling{};
    const char* end = std::to_chars(spelling.begin(), spelling.end(), number).ptr;
    double wide = number;
    std::from_chars(spelling.data(), end, wide);
    return wide;
}

// Variant is deduced with its constness, so the As methods get a const reference and Set and
// Append one they can change.
template <class T, class Variant>
auto& Expect(Variant& value, std::string_view kind) {
    if (auto* held = std::get_if<T>(&value)) return *held;
    throw JsonError(fmt::format("expected {}", kind));
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(Flag flag) : value(flag.value) {}
Json::Json(Whole number) : value(number.value) {}
Json::Json(float number) : value(WidenAsSpelt(number)) {}
Json::Json(double number) : value(number) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array items) : value(std::move(items)) {}
Json::Json(Object members) : value(std::move(members)) {}

Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// The copy is complete before the old value is touched, so assigning a part of this value to the
// whole works, and a copy that throws leaves the value as it was.
Json& Json::operator=(const Json& other) {
    return *this = Json(other);
}

Json& Json::operator=(Json&& other) noexcept {
    auto taken = std::move(other.value);  // `other` may be a part of this very value.
    value = std::move(taken);
    return *this;
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(value);
}

bool Json::IsBool() const {
    return std::holds_alternative<bool>(value);
}

bool Json::IsInteger() const {
    return std::holds_alternative<std::int64_t>(value);
}

bool Json::IsReal() const {
    return std::holds_alternative<double>(value);
}

bool Json::IsNumber() const {
    return IsInteger() || IsReal();
}

bool Json::IsString() const {
    return std::holds_alternative<std::string>(value);
}

bool Json::IsArray() const {
    return std::holds_alternative<Array>(value);
}

bool Json::IsObject() const {
    return std::holds_alternative<Object>(value);
}

bool Json::AsBool() const {
    return Expect<bool>(value, "true or false");
}

std::int64_t Json::AsInteger() const {
    const double* real = std::get_if<double>(&value);
    // 7.0 gives 7, while 7.5 falls through to Expect, which throws because a double is held. The
    // bound is strict since 2^63 is one more than the largest int64; it also stops infinity, which
    // passes the trunc test.
    if (real && std::trunc(*real) == *real && std::abs(*real) < 0x1p63) return static_cast<std::int64_t>(*real);
    return Expect<std::int64_t>(value, "a whole number");
}

double Json::AsDouble() const {
    // Integers beyond 2^53 in magnitude may be rounded here.
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>(value, "a number");
}

const std::string& Json::AsString() const {
    return Expect<std::string>(value, "a text");
}

const Json::Array& Json::AsArray() const {
    return Expect<Array>(value, "a list");
}

const Json::Object& Json::AsObject() const {
    return Expect<Object>(value, "an object");
}

const Json* Json::Find(std::string_view name) const {
    const Object* members = std::get_if<Object>(&value);
    if (!members) return nullptr;
    // From the back: of a name given twice, the later counts.
    for (auto member = members->rbegin(); member != members->rend(); ++member) {
        if (member->first == name) return &member->second;
    }
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    // Static, so that the reference outlives the call and a chain such as json["a"]["b"] ends in
    // null when "a" is missing.
    static const Json missing;
    const Json* member = Find(name);
    return member ? *member : missing;
}

void Json::Set(std::string_view name, Json member) {
    if (IsNull()) value = Object{};
    // Find is const, hence the cast below; it is sound because Set itself runs on a non-const
    // value. Of a name given twice, the last one is replaced.
    if (const Json* present = Find(name)) {
        *const_cast<Json*>(present) = std::move(member);
    } else {
        Expect<Object>(value, "an object").emplace_back(name, std::move(member));
    }
}

void Json::Append(Json item) {
    if (IsNull()) value = Array{};
    Expect<Array>(value, "a list").push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // Objects compare as vectors, so the same members in another order are unequal.
    return value == other.value;
}

}  // namespace corvel
