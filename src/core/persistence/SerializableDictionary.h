#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/json/Members.h"
#include "engine/json/OrderedMap.h"

namespace corvel {

/// A map stored as two parallel arrays, "_keys" and "_values". One with text keys can also be authored as a plain JSON
/// object. Give a particular dictionary its name with `using`, or derive from this.
template <class TKey, class TValue>
class SerializableDictionary : public OrderedMap<TKey, TValue> {
public:
    using Key = TKey;
    using Value = TValue;
    using OrderedMap<TKey, TValue>::OrderedMap;

    /// What a failed lookup gives: zero or empty.
    static Value Missing() {
        if constexpr (std::same_as<Value, Color>) {
            return Color::Clear();
        } else {
            return {};
        }
    }

    bool TryGetValue(const Key& key, Value& value) const {
        value = this->ValueOr(key, Missing());
        return this->ContainsKey(key);
    }

    bool Contains(const Key& key, const Value& value) const {
        const Value* present = this->Find(key);
        return present && *present == value;
    }

    using OrderedMap<TKey, TValue>::Remove;
    /// Removes the key only if it holds this value.
    bool Remove(const Key& key, const Value& value) { return Contains(key, value) && Remove(key); }
};

template <class T>
    requires std::derived_from<T, SerializableDictionary<typename T::Key, typename T::Value>>
struct JsonForm<T> {
    using Key = T::Key;
    using Value = T::Value;

    static Json Write(const T& dictionary) {
        return Json::Object{{"_keys", ToJson(dictionary.Keys())}, {"_values", ToJson(dictionary.Values())}};
    }

    static void Read(const Json& json, T& dictionary, Absent absent) {
        const Json* keys = json.Find("_keys");
        const Json* values = json.Find("_values");
        if (keys && values) {
            Fill(dictionary, FromJson<std::vector<Key>>(*keys), FromJson<std::vector<Value>>(*values, absent));
        } else if (keys || values) {
            return;  // Half a dictionary is no use, so the present content stays.
        } else if constexpr (std::same_as<Key, std::string>) {
            ReadJson<OrderedMap<Key, Value>>(json, dictionary, absent);
        } else {
            dictionary.Clear();
        }
    }

private:
    static void Fill(T& dictionary, const std::vector<Key>& keys, std::vector<Value> values) {
        values.resize(keys.size(), T::Missing());
        dictionary.Clear();
        dictionary.Reserve(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) dictionary.Set(keys[i], std::move(values[i]));
    }
};

}  // namespace corvel
