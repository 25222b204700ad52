#pragma once
#include <functional>
#include <vector>

// The loads of the one-time recovery pass: each loads one feature's record, converting that feature's
// older one-file save into the save document the first time. Each calls exactly one of its callbacks.
struct RecoveryLoads {
    using Done = std::function<void()>;
    using Error = std::function<void()>;
    using Load = std::function<void(Done, Error)>;

    // The skin purchase levels, the features record and the gems balance.
    static std::vector<Load> Standard();
};
