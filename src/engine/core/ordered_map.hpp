#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace kelmora {

/// A small map that keeps its insertion order, for records whose JSON must too. Look-ups are linear, and an insertion
/// invalidates references. Its members are named as the standard containers', so that generic code takes both.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) {
            (*this)[key] = value;
        }
    }

    auto begin() { return _entries.begin(); }
    auto begin() const { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }

    auto find(const Key& key) { return std::ranges::find(_entries, key, &value_type::first); }
    auto find(const Key& key) const { return std::ranges::find(_entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    size_t erase(const Key& key) {
        return std::erase_if(_entries, [&](const value_type& entry) { return entry.first == key; });
    }

    Value& operator[](const Key& key) {
        const auto found = find(key);
        return found != end() ? found->second : _entries.emplace_back(key, Value()).second;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

} // namespace kelmora
