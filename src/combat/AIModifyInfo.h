#pragma once
#include <cstdint>
#include <string>

// The enemy tuning modifier. Its override value records come first: each has an active flag and yields
// its own value when active, the asset's value otherwise.
class AIModifyInfo {
public:
    template <class T>
    struct Override {
        bool active = false;
        T value{};
        T GetValue(const T& assetValue) const { return active ? value : assetValue; }
        template <class V>
        void Fields(V& v) {
            v("active", active);
            v("value", value);
        }
    };
    using Rate = Override<float>;
    using RateBool = Override<bool>;
    using RateDouble = Override<double>;
    using RateString = Override<std::string>;

    // A large count: `value`, or when `bigIntegerString` is set, that text read as a cost ("250", "15k";
    // 0 when it does not read). A negative number gives 0, one beyond 64 bits the largest count.
    struct RateLong {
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
};
