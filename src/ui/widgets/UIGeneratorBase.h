#pragma once
#include <coroutine>
#include <functional>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class UIAnimator;

// The build of a long list, step by step: a coroutine that co_yields a wait between steps. Unlike a
// routine it is not tied to a host, so a cancelled build can be picked up again after its last step.
class UIBuildSteps {
public:
    struct promise_type {
        engine::Wait current;
        UIBuildSteps get_return_object() {
            return UIBuildSteps(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(engine::Wait wait) {
            current = std::move(wait);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    UIBuildSteps() = default;
    explicit UIBuildSteps(std::coroutine_handle<promise_type> h) : handle_(h) {}
    UIBuildSteps(UIBuildSteps&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    UIBuildSteps& operator=(UIBuildSteps&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~UIBuildSteps() {
        if (handle_) handle_.destroy();
    }
    bool Done() const { return !handle_ || handle_.done(); }
    // Runs the next step; the wait it asks for before the step after it.
    engine::Wait Next() {
        handle_.resume();
        return handle_.promise().current;
    }

private:
    std::coroutine_handle<promise_type> handle_;
};

// Base of the builders that fill a screen over several frames behind a loading indicator. Its build runs
// as a routine of the host component given at construction, so removing that component stops it.
class UIGeneratorBase {
public:
    explicit UIGeneratorBase(engine::Component& host) : executer(&host) {}
    virtual ~UIGeneratorBase() = default;

    std::function<void()> OnGenerationStarted;
    std::function<void()> OnGenerationFinish;
    engine::Ref<UIAnimator> loadingAnim;

    virtual void StartGeneration();
    // Stops the build; it stays pending and RestartGenerator resumes it after its last finished step.
    void CancelGeneration();
    void RestartGenerator();
    bool HasGenerationPending() const { return pending_; }
    void ShowLoadingScreen();
    void HideLoadingScreen();

protected:
    // The subclass's build.
    virtual UIBuildSteps GenerateUIRoutine() = 0;
    virtual engine::Routine GenerateUIMainRoutine();

    engine::Ref<engine::Component> executer;

private:
    UIBuildSteps steps_;
    engine::RoutineHandle generator;
    bool pending_ = false;
    bool announced_ = false;
};
