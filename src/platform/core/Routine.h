#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Component;
struct RoutineState;

// A handle to a started routine: tells whether it still runs and lets it be stopped or awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    bool operator==(const RoutineHandle& other) const {
        return !state_.owner_before(other.state_) && !other.state_.owner_before(state_);
    }
    std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }

private:
    std::weak_ptr<RoutineState> state_;
};

// What a routine hands to the frame loop to be resumed later. The default is one frame.
struct Wait {
    enum class Kind : uint8_t { Frames, ScaledSeconds, RealSeconds, Until, Routine };
    Kind kind = Kind::Frames;
    double amount = 1.0;
    std::function<bool()> condition;
    RoutineHandle target;
};

inline Wait NextFrame() {
    return {};
}
inline Wait WaitFrames(int frames) {
    return {Wait::Kind::Frames, static_cast<double>(frames), {}, {}};
}
// Seconds of scaled game time: stands still while the time scale is 0.
inline Wait WaitForSeconds(float seconds) {
    return {Wait::Kind::ScaledSeconds, seconds, {}, {}};
}
// Seconds of real time, whatever the time scale.
inline Wait WaitForSecondsRealtime(float seconds) {
    return {Wait::Kind::RealSeconds, seconds, {}, {}};
}
inline Wait WaitUntil(std::function<bool()> condition) {
    return {Wait::Kind::Until, 0.0, std::move(condition), {}};
}
inline Wait WaitWhile(std::function<bool()> condition) {
    return WaitUntil([c = std::move(condition)] { return !c(); });
}
inline Wait WaitForRoutine(RoutineHandle routine) {
    return {Wait::Kind::Routine, 0.0, {}, std::move(routine)};
}

// A C++20 coroutine run by the frame loop on a host component:
//     engine::Routine Blink() { while (true) { co_await engine::WaitForSeconds(0.5f); Toggle(); } }
//     StartRoutine(Blink());
// It may co_await a Wait, a RoutineHandle (resumes when that routine ends) or another Routine (started on
// the same host, then awaited). Parameters are taken by value; after a co_await, re-check every Ref.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct WaitAwaiter {
            Wait wait;
            promise_type* promise;
            bool await_ready() const noexcept;
            void await_suspend(std::coroutine_handle<>) noexcept;
            void await_resume() const noexcept {}
        };
        WaitAwaiter await_transform(Wait wait) { return {std::move(wait), this}; }
        WaitAwaiter await_transform(RoutineHandle routine) {
            return {WaitForRoutine(std::move(routine)), this};
        }
        WaitAwaiter await_transform(Routine&& nested);

        // Frames come from the routines' own storage (RoutineStorage): a routine started again reuses
        // the frame an earlier one of its size left.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }
    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Storage kept for routine frames and their states, by size: once each kind of routine has run, starting
// it again allocates nothing. Blocks are never handed back to the system.
class RoutineStorage {
public:
    static void* Take(std::size_t size);
    static void Give(void* block, std::size_t size) noexcept;
};

struct RoutineState {
    uint64_t id = 0;
    Routine::Handle handle;
    Component* host = nullptr;
    Wait wait;
    int64_t startFrame = 0;
    double startScaled = 0.0;
    double startReal = 0.0;
    bool running = false;   // inside a resume right now
    bool finished = false;  // ran to its end or was stopped
};

// The scheduler of all routines. Advanced once per frame by the engine, between Tick and LateTick.
class Routines {
public:
    static RoutineHandle Start(Component& host, Routine routine);
    static void Stop(const RoutineHandle& routine);
    static void StopAll(Component& host);
    static void Advance();
    static void Reset();
    static size_t RunningCount();

private:
    static void Resume(const std::shared_ptr<RoutineState>& state);
    static bool Ready(RoutineState& state);
    static void Finish(RoutineState& state);
    static void Collect();
};

}  // namespace engine
