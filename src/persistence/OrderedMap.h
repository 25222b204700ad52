#pragma once
#include <algorithm>
#include <utility>
#include <vector>

namespace Utilities::Saves {

// A map that keeps its keys in the order they were first added, as the stored texts list them. Lookups
// are linear: the maps of the save records are small.
template <class K, class V>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() { items_.clear(); }
    void reserve(size_t n) { items_.reserve(n); }

    iterator find(const K& key) {
        return std::find_if(items_.begin(), items_.end(),
                            [&](const value_type& p) { return p.first == key; });
    }
    const_iterator find(const K& key) const {
        return std::find_if(items_.begin(), items_.end(),
                            [&](const value_type& p) { return p.first == key; });
    }
    bool contains(const K& key) const { return find(key) != end(); }

    // The value under `key`, or null.
    V* Find(const K& key) {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }
    const V* Find(const K& key) const {
        auto it = find(key);
        return it == end() ? nullptr : &it->second;
    }

    // Replaces the value of a present key in its place, or adds the key at the end.
    void Set(const K& key, V value) {
        if (V* present = Find(key)) {
            *present = std::move(value);
        } else {
            items_.emplace_back(key, std::move(value));
        }
    }

    // The value under `key`, added (default) at the end when absent.
    V& operator[](const K& key) {
        if (V* present = Find(key)) return *present;
        return items_.emplace_back(key, V{}).second;
    }

    // Removes the key; the others keep their order.
    bool erase(const K& key) {
        auto it = find(key);
        if (it == end()) return false;
        items_.erase(it);
        return true;
    }

    // Adds at the end without looking for the key: for readers that have already refused duplicates.
    void AppendUnchecked(K key, V value) { items_.emplace_back(std::move(key), std::move(value)); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> items_;
};

}  // namespace Utilities::Saves
