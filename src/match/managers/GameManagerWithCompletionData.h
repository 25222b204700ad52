#pragma once
#include "match/managers/GameManagerBase.h"

// A match manager that hands its result record to listeners once the match completes: OnComplete
// first, then OnCompleteData with a copy of the record.
template <class T>
class GameManagerWithCompletionData : public GameManagerBase {
public:
    engine::Event<T> OnCompleteData;

    using GameManagerBase::Complete;
    virtual void Complete(const T& record, bool win) {
        if (_alreadyCompleted) return;
        Complete(win);
        OnCompleteData.Invoke(record);
    }
};
