#pragma once
#include <functional>
#include <memory>

namespace Utilities::Saves {

// The store of one record type. Every operation reports through its callbacks (either may be empty,
// and a store calls at most one of the two per operation) and never throws to the caller. Each store
// says whether it completes before returning or later.
template <class T>
class ISave {
public:
    using DoneCallback = std::function<void()>;
    using LoadCallback = std::function<void(std::shared_ptr<T>)>;
    using ErrorCallback = std::function<void()>;

    virtual ~ISave() = default;
    virtual void Save(std::shared_ptr<T> data, DoneCallback onDone, ErrorCallback onError) = 0;
    virtual void Load(LoadCallback onDone, ErrorCallback onError) = 0;
    virtual void DeleteSave(DoneCallback onDone, ErrorCallback onError) = 0;
    virtual void Refresh(DoneCallback onDone, ErrorCallback onError) = 0;
};

}  // namespace Utilities::Saves
