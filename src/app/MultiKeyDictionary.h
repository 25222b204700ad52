#pragma once
#include <map>

// A dictionary of dictionaries: [key1] gives the inner dictionary (made when missing).
template <class K1, class K2, class V>
class MultiKeyDictionary : public std::map<K1, std::map<K2, V>> {
public:
    // Creates no inner dictionary for a missing key1.
    bool ContainsKey(const K1& key1, const K2& key2) const {
        auto inner = this->find(key1);
        return inner != this->end() && inner->second.count(key2) > 0;
    }
};
