#pragma once
#include <cstdint>
#include <string>

// The single-value overrides that bounties, survival levels and boss abilities put over a data asset's
// value: each has an active flag and yields its own value when active, the asset's value otherwise.
// They live apart from the enemy tuning modifier so that the weapon override and the boss ability
// records (which the modifier holds) can use them without including the modifier.
template <class T>
struct OverrideValue {
    bool active = false;
    T value{};
    T GetValue(const T& assetValue) const { return active ? value : assetValue; }
    template <class V>
    void Fields(V& v) {
        v("active", active);
        v("value", value);
    }
};

// A large count: `value`, or when `bigIntegerString` is set, that text read as a cost ("250", "15k";
// 0 when it does not read). A negative number gives 0, one beyond 64 bits the largest count.
struct OverrideLong {
    std::string bigIntegerString;
    bool active = false;
    uint64_t value = 0;
    uint64_t Value() const;
    uint64_t GetValue(uint64_t assetValue) const { return active ? Value() : assetValue; }
    template <class V>
    void Fields(V& v) {
        v("bigIntegerString", bigIntegerString);
        v("active", active);
        v("value", value);
    }
};
