#pragma once
#include <memory>
#include <utility>

#include "progression/unlockables/UnlockableInfoBase.h"

namespace Unlockables {

// Unlocks the unlockable it was made for.
class UnlockerBase {
public:
    explicit UnlockerBase(std::shared_ptr<UnlockableInfoBase> unlockable)
        : UnlockableBase(std::move(unlockable)) {}
    virtual ~UnlockerBase() = default;
    std::shared_ptr<UnlockableInfoBase> UnlockableBase;
    virtual void Unlock() = 0;
};

// An unlocker that also keeps its unlockable as its own kind.
template <class T>
class UnlockerWithGenerics : public UnlockerBase {
public:
    explicit UnlockerWithGenerics(std::shared_ptr<T> unlockable)
        : UnlockerBase(unlockable), Unlockable(std::move(unlockable)) {}
    std::shared_ptr<T> Unlockable;
};

}  // namespace Unlockables
