#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/OrderedMap.h"

namespace corvel {

/// What becomes of a member that the JSON does not have.
enum class Absent {
    KeepsValue,  ///< Settings and remote models: it keeps what the constructor gave it.
    IsZero,      ///< Saved records: it is zero, false or empty; a nested record has its own defaults.
};

/// How a type is written and read. Specialise it to give a type a form of its own, with
/// `static Json Write(const T&)` and `static void Read(const Json&, T&, Absent)`. Null reads as zero or empty.
template <class T>
struct JsonForm;

template <class T>
Json ToJson(const T& value) {
    return JsonForm<T>::Write(value);
}

/// Throws JsonError, which names the member at fault, and may then leave `value` half filled.
template <class T>
void ReadJson(const Json& json, T& value, Absent absent = Absent::KeepsValue) {
    JsonForm<T>::Read(json, value, absent);
}

/// Throws JsonError.
template <class T>
T FromJson(const Json& json, Absent absent = Absent::KeepsValue) {
    T value{};
    ReadJson(json, value, absent);
    return value;
}

/// A record lists its stored members once, for both writing and reading:
///
///     void Hero::Describe(Members& m) {
///         Person::Describe(m);
///         m("Name", Name);
///     }
///
/// A member may be a flag, number, letter, enumeration, text, Json or record, or an optional, shared_ptr, vector or
/// text-keyed OrderedMap of those. A record's public `OnBeforeSerialize()` and `OnAfterDeserialize()` are called if it
/// has them.
class Members {
public:
    /// For writing.
    explicit Members(Json::Object& target) : target(&target) {}
    /// For reading. Throws JsonError unless `source` is an object.
    Members(const Json& source, Absent absent);

    template <class T>
    void operator()(std::string_view name, T& value) {
        if (target) {
            Write(name, ToJson(value));
        } else {
            Read(name, &value,
                 [](const Json& json, void* into, Absent mode) { ReadJson(json, *static_cast<T*>(into), mode); });
        }
    }

private:
    using Reader = void (*)(const Json&, void*, Absent);

    void Write(std::string_view name, Json value);
    void Read(std::string_view name, void* value, Reader reader) const;

    Json::Object* target = nullptr;
    const Json* source = nullptr;
    Absent absent = Absent::KeepsValue;
};

template <class T>
concept JsonRecord = requires(T& record, Members& members) { record.Describe(members); };

template <JsonRecord T>
struct JsonForm<T> {
    static Json Write(const T& value) {
        // Describe serves reading too, so it cannot be const; only the hook changes anything here.
        T& record = const_cast<T&>(value);
        if constexpr (requires { record.OnBeforeSerialize(); }) record.OnBeforeSerialize();
        Json::Object object;
        Members members(object);
        record.Describe(members);
        return object;
    }

    static void Read(const Json& json, T& record, Absent absent) {
        if (json.IsNull()) {
            if constexpr (requires { record = T(); }) record = T();
            return;
        }
        Members members(json, absent);
        record.Describe(members);
        if constexpr (requires { record.OnAfterDeserialize(); }) record.OnAfterDeserialize();
    }
};

template <>
struct JsonForm<Json> {
    static Json Write(const Json& value) { return value; }
    static void Read(const Json& json, Json& value, Absent) { value = json; }
};

template <>
struct JsonForm<bool> {
    static Json Write(bool value) { return value; }
    static void Read(const Json& json, bool& value, Absent) { value = !json.IsNull() && json.AsBool(); }
};

/// Whole numbers, and letters as their code point.
template <std::integral T>
struct JsonForm<T> {
    static Json Write(T value) { return value; }
    static void Read(const Json& json, T& value, Absent) {
        const std::int64_t number = json.IsNull() ? 0 : json.AsInteger();
        if (static_cast<std::int64_t>(static_cast<T>(number)) != number) throw JsonError("number out of range");
        value = static_cast<T>(number);
    }
};

template <std::floating_point T>
struct JsonForm<T> {
    static Json Write(T value) { return value; }
    static void Read(const Json& json, T& value, Absent) {
        value = static_cast<T>(json.IsNull() ? 0 : json.AsDouble());
        if (std::isinf(value)) throw JsonError("number out of range");
    }
};

/// Enumerations as their number, named or not.
template <class T>
    requires std::is_enum_v<T>
struct JsonForm<T> {
    static Json Write(T value) { return static_cast<std::underlying_type_t<T>>(value); }
    static void Read(const Json& json, T& value, Absent) {
        value = static_cast<T>(FromJson<std::underlying_type_t<T>>(json));
    }
};

template <>
struct JsonForm<std::string> {
    static Json Write(const std::string& value) { return value; }
    static void Read(const Json& json, std::string& value, Absent) { value = json.IsNull() ? "" : json.AsString(); }
};

template <class T>
struct JsonForm<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Read(const Json& json, std::optional<T>& value, Absent absent) {
        value.reset();
        if (!json.IsNull()) value = FromJson<T>(json, absent);
    }
};

/// The object itself is stored: two pointers to one object come back as two objects.
template <class T>
struct JsonForm<std::shared_ptr<T>> {
    static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Read(const Json& json, std::shared_ptr<T>& value, Absent absent) {
        value = json.IsNull() ? nullptr : std::make_shared<T>();
        if (value) ReadJson(json, *value, absent);
    }
};

template <class T>
struct JsonForm<std::vector<T>> {
    static Json Write(const std::vector<T>& values) {
        Json::Array items;
        items.reserve(values.size());
        for (const T& value : values) items.push_back(ToJson(value));
        return items;
    }

    static void Read(const Json& json, std::vector<T>& values, Absent absent) {
        values.clear();
        if (json.IsNull()) return;
        values.reserve(json.AsArray().size());
        for (const Json& item : json.AsArray()) values.push_back(FromJson<T>(item, absent));
    }
};

template <class T>
struct JsonForm<OrderedMap<std::string, T>> {
    static Json Write(const OrderedMap<std::string, T>& map) {
        Json::Object object;
        for (const auto& [key, value] : map) object.emplace_back(key, ToJson(value));
        return object;
    }

    static void Read(const Json& json, OrderedMap<std::string, T>& map, Absent absent) {
        map.Clear();
        if (json.IsNull()) return;
        map.Reserve(json.AsObject().size());
        for (const auto& [key, value] : json.AsObject()) map.Set(key, FromJson<T>(value, absent));
    }
};

}  // namespace corvel
