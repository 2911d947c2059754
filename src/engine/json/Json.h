#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace corvel {

/// A text that is not JSON, or a value of another kind than the one asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A free-form JSON value. Whole numbers are exact to 64 bits, and 7 is not 7.0. Members keep their order.
///
///     Json event = Json::Object{{"name", "win"}, {"coins", 20}, {"words", Json::Array{"sun", "sea"}}};
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    template <std::same_as<bool> T>
    Json(T flag) : Json(Flag{flag}) {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    Json(T number) : Json(Whole{static_cast<std::int64_t>(number)}) {}
    /// Keeps the float's shortest spelling: 0.1f is written 0.1.
    Json(float number);
    Json(double number);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array items);
    Json(Object members);

    // Out of line, so that no other file has to compile the variant's machinery.
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    /// Throws JsonError for any bytes that are not one JSON value, or that nest absurdly deep.
    static Json Parse(std::string_view text);
    static std::optional<Json> TryParse(std::string_view text);

    /// The value on one line. Always readable again: bytes that are not UTF-8 become U+FFFD, NaN and infinity null.
    std::string Dump() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    /// A number written with a point or an exponent.
    bool IsReal() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// Each of these throws JsonError for a value of another kind. 7.0 passes as an integer, and 7 as a double.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// Null unless this is an object with that member. Searches: walk AsObject() to visit a large object.
    const Json* Find(std::string_view name) const;
    /// As Find, with a null value for what is missing, so that lookups can be chained.
    const Json& operator[](std::string_view name) const;

    /// Adds or replaces a member. A null value becomes an object first.
    void Set(std::string_view name, Json member);
    /// Adds an item at the end. A null value becomes an array first.
    void Append(Json item);

    bool operator==(const Json& other) const;

private:
    struct Flag {
        bool value;
    };
    struct Whole {
        std::int64_t value;
    };

    explicit Json(Flag flag);
    explicit Json(Whole number);

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

}  // namespace corvel
