/*
 * Runs coroutines for host components over many frames. Start lists a suspended coroutine's state
 * and runs it to its first wait; await_suspend records that wait and its start times; Advance then
 * tests the waits and Resume carries on those that are due. Ending takes two steps: Finish marks
 * the state, and the coroutine frame is destroyed once it is no longer executing. Finished states
 * stay listed until Collect drops them at the end of an Advance. The list and the free blocks are
 * globals without a lock, so calls belong on one thread.
 */
#include "platform/core/Routine.h"

#include <algorithm>
#include <exception>
#include <new>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace engine {

namespace {
// Time comparisons allow for the rounding of summed frame times (30 frames of 1/60 s are 0.5 s).
constexpr double kTimeSlack = 1e-6;

// Never destroyed: scene objects still alive at exit are destroyed after function statics, and a
// component that owns routines looks them up here as it goes.
std::vector<std::shared_ptr<RoutineState>>& All() {
    static auto* all = new std::vector<std::shared_ptr<RoutineState>>();
    return *all;
}
uint64_t nextId = 1;

// Makes each state's shared block (the state and its counts) from RoutineStorage.
template <class T>
struct StateAllocator {
    using value_type = T;
    StateAllocator() = default;
    template <class U>
    StateAllocator(const StateAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(RoutineStorage::Take(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { RoutineStorage::Give(block, n * sizeof(T)); }
    template <class U>
    bool operator==(const StateAllocator<U>&) const {
        return true;
    }
};
}  // namespace

// Under the address sanitizer every block goes back to the system, so that a use after the end of a
// routine is still caught.
#if defined(__SANITIZE_ADDRESS__)
void* RoutineStorage::Take(std::size_t size) {
    return ::operator new(size);
}
void RoutineStorage::Give(void* block, std::size_t) noexcept {
    ::operator delete(block);
}
#else
namespace {
// The free blocks of each size class of RoutineStorage, linked through their first bytes.
struct FreeBlock {
    FreeBlock* next;
};
constexpr std::size_t kGrain = 64;
constexpr std::size_t kLargestKept = 8192;  // bigger frames go to the system each time
std::vector<FreeBlock*>& FreeLists() {
    static auto* lists = new std::vector<FreeBlock*>(kLargestKept / kGrain + 1, nullptr);
    return *lists;
}
std::size_t SizeClass(std::size_t size) {
    // Rounds up to whole grains: 64 bytes give class 1, 65 give (65 + 63) / 64 = 2, a block of
    // 128.
    return size == 0 ? 1 : (size + kGrain - 1) / kGrain;
}
}  // namespace

void* RoutineStorage::Take(std::size_t size) {
    if (size > kLargestKept) return ::operator new(size);
    const std::size_t sizeClass = SizeClass(size);
    FreeBlock*& head = FreeLists()[sizeClass];
    if (FreeBlock* block = head) {
        head = block->next;
        return block;
    }
    return ::operator new(kGrain * sizeClass);
}
// The size must fall in the class that was given to Take: it alone picks the list, and a wrong one
// could hand a short block to a later caller.
void RoutineStorage::Give(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > kLargestKept) {
        ::operator delete(block);
        return;
    }
    FreeBlock*& head = FreeLists()[SizeClass(size)];
    head = new (block) FreeBlock{head};
}
#endif

void* Routine::promise_type::operator new(std::size_t size) {
    return RoutineStorage::Take(size);
}
void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    RoutineStorage::Give(frame, size);
}

bool RoutineHandle::IsRunning() const {
    // Gives null once the state has been collected, which counts as not running.
    auto state = state_.lock();
    return state && !state->finished;
}

void Routine::promise_type::unhandled_exception() {
    // Rethrowing finds the type of the exception in flight. Returning normally takes the coroutine
    // to its final suspend point, so Resume sees it done and finishes it like one that ran to its
    // end.
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in a timed routine: ") + e.what());
    } catch (...) {
        Log::Error("Exception in a timed routine");
    }
}

bool Routine::promise_type::WaitAwaiter::await_ready() const noexcept {
    return wait.kind == Wait::Kind::Routine && !wait.target.IsRunning();
}

void Routine::promise_type::WaitAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
    RoutineState* s = promise->state;
    s->wait = std::move(wait);
    s->startFrame = Time::FrameCount();
    s->startScaled = Time::ScaledTimeAsDouble();
    s->startReal = Time::RealtimeSinceStartupAsDouble();
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(Routine&& nested) {
    RoutineHandle handle;
    // Start already runs the nested routine to its first wait. If it ends there, or is refused,
    // the outer routine continues without suspending.
    if (state && state->host) handle = Routines::Start(*state->host, std::move(nested));
    return {WaitForRoutine(std::move(handle)), this};
}

RoutineHandle Routines::Start(Component& host, Routine routine) {
    if (!routine.Valid()) return {};
    if (!host.Owner().ActiveInHierarchy() || host.IsBeingDestroyed()) {
        Log::Warning("A timed routine could not start: its host object '" + host.Owner().Name() +
                     "' is inactive");
        return {};
    }
    auto state = std::allocate_shared<RoutineState>(StateAllocator<RoutineState>());
    state->id = nextId++;
    state->handle = routine.Release();
    // Both links must exist before Resume below: the first co_await writes through the promise's
    // state, and a nested routine starts on its host.
    state->handle.promise().state = state.get();
    state->host = &host;
    state->startFrame = Time::FrameCount();
    ++host.routineCount_;
    All().push_back(state);
    RoutineHandle handle{state};
    Resume(state);  // the first segment runs inside the start call
    return handle;
}

void Routines::Resume(const std::shared_ptr<RoutineState>& state) {
    if (state->finished) return;
    // While this is set, Stop and StopAll leave the frame alone, because destroying an executing
    // coroutine is undefined. A routine stopped from inside its own run loses its frame just
    // below.
    state->running = true;
    state->handle.resume();
    state->running = false;
    if (state->handle.done()) Finish(*state);
    if (state->finished && state->handle) {
        state->handle.destroy();
        state->handle = {};
    }
    if (!state->finished) return;
    // Routines waiting on this one go on at once.
    auto& all = All();
    for (size_t i = 0; i < all.size(); ++i) {
        // A copy, not a reference: a resumed waiter may start routines, which can reallocate the
        // list. The running check passes over an outer routine still inside the call that led
        // here.
        auto waiter = all[i];
        if (!waiter->finished && !waiter->running && waiter->wait.kind == Wait::Kind::Routine &&
            waiter->wait.target.Lock() == state) {
            Resume(waiter);
        }
    }
}

void Routines::Finish(RoutineState& state) {
    if (state.finished) return;
    // The guard above makes the host's count, which StopAll uses for its early return, drop once
    // per routine.
    state.finished = true;
    if (state.host) --state.host->routineCount_;
}

void Routines::Stop(const RoutineHandle& routine) {
    auto state = routine.Lock();
    if (!state || state->finished) return;
    // Nothing waiting on it is resumed from here: for a suspended routine, the next Advance finds
    // the target no longer running.
    Finish(*state);
    if (!state->running && state->handle) {
        state->handle.destroy();
        state->handle = {};
    }
}

void Routines::StopAll(Component& host) {
    if (host.routineCount_ == 0) return;
    for (auto& state : All()) {
        if (state->host == &host && !state->finished) {
            Finish(*state);
            if (!state->running && state->handle) {
                state->handle.destroy();
                state->handle = {};
            }
        }
    }
}

bool Routines::Ready(RoutineState& s) {
    const int64_t frame = Time::FrameCount();
    switch (s.wait.kind) {
        case Wait::Kind::Frames:
            // At least one frame passes: WaitFrames(0) begun in frame 10 is due in frame 11.
            return frame >= s.startFrame + std::max<int64_t>(1, static_cast<int64_t>(s.wait.amount));
        case Wait::Kind::ScaledSeconds:
            // Needing a later frame keeps a zero-second wait from being due in the frame it began,
            // where one Advance could resume the routine twice.
            return frame > s.startFrame &&
                   Time::ScaledTimeAsDouble() - s.startScaled + kTimeSlack >= s.wait.amount;
        case Wait::Kind::RealSeconds:
            return frame > s.startFrame &&
                   Time::RealtimeSinceStartupAsDouble() - s.startReal + kTimeSlack >= s.wait.amount;
        case Wait::Kind::Until:
            return frame > s.startFrame && (!s.wait.condition || s.wait.condition());
        case Wait::Kind::Routine:
            return !s.wait.target.IsRunning();
    }
    return true;
}

void Routines::Advance() {
    auto& all = All();
    // Fixed before the walk, so routines started during it, which have already run their first
    // segment, wait for the next Advance.
    const size_t count = all.size();
    for (size_t i = 0; i < count && i < all.size(); ++i) {
        std::shared_ptr<RoutineState> state = all[i];
        if (state->finished || state->running) continue;
        bool ready = false;
        try {
            ready = Ready(*state);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in a routine's wait condition: ") + e.what());
            Finish(*state);
            continue;
        }
        if (ready) Resume(state);
    }
    Collect();
}

void Routines::Collect() {
    // Runs after the walk in Advance, since erasing during it would shift the indexes.
    std::erase_if(All(), [](const std::shared_ptr<RoutineState>& s) {
        if (!s->finished || s->running) return false;
        if (s->handle) {
            s->handle.destroy();
            s->handle = {};
        }
        return true;
    });
}

void Routines::Reset() {
    for (auto& s : All()) {
        s->finished = true;
        if (s->handle && !s->running) s->handle.destroy();
        s->handle = {};
    }
    All().clear();
}

size_t Routines::RunningCount() {
    size_t n = 0;
    for (auto& s : All())
        n += s->finished ? 0 : 1;
    return n;
}

}  // namespace engine
