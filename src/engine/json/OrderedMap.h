#pragma once

#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace corvel {

/// A hash map that is walked in the order in which its keys first came. Adding or removing a key invalidates
/// pointers to values; removing takes linear time.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> pairs) {
        for (const auto& [key, value] : pairs) Set(key, value);
    }

    int Count() const { return static_cast<int>(entries.size()); }
    bool ContainsKey(const Key& key) const { return positions.contains(key); }

    /// Null when the key is missing.
    const Value* Find(const Key& key) const {
        const auto position = positions.find(key);
        return position == positions.end() ? nullptr : &entries[position->second].second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// Throws std::out_of_range when the key is missing.
    const Value& At(const Key& key) const { return entries[positions.at(key)].second; }
    Value& At(const Key& key) { return entries[positions.at(key)].second; }

    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// Adds or overwrites. An overwritten key keeps its place.
    void Set(const Key& key, Value value) {
        if (const auto [position, isNew] = positions.try_emplace(key, entries.size()); isNew) {
            entries.emplace_back(key, std::move(value));
        } else {
            entries[position->second].second = std::move(value);
        }
    }

    /// Throws std::invalid_argument when the key is already there.
    void Add(const Key& key, Value value) {
        if (ContainsKey(key)) throw std::invalid_argument("The key is already in the map");
        Set(key, std::move(value));
    }

    /// Answers whether the key was there.
    bool Remove(const Key& key) {
        const auto removed = positions.extract(key);
        if (!removed) return false;
        entries.erase(entries.begin() + removed.mapped());
        for (auto& [other, position] : positions) position -= position > removed.mapped();
        return true;
    }

    void Clear() {
        entries.clear();
        positions.clear();
    }

    void Reserve(std::size_t count) {
        entries.reserve(count);
        positions.reserve(count);
    }

    std::vector<Key> Keys() const { return Column(&Entry::first); }
    std::vector<Value> Values() const { return Column(&Entry::second); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    template <class T>
    std::vector<T> Column(T Entry::* column) const {
        std::vector<T> cells;
        cells.reserve(entries.size());
        for (const Entry& entry : entries) cells.push_back(entry.*column);
        return cells;
    }

    std::vector<Entry> entries;
    std::unordered_map<Key, std::size_t> positions;
};

}  // namespace corvel
