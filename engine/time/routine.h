#pragma once
// Routines: timed behaviour written as C++20 coroutines. A routine is started on an owning component, runs its
// first step at once, and continues after each wait in the frame phase the wait names.
//
//     engine::Routine Countdown() {
//         for (int i = 3; i > 0; --i) { Show(i); co_await engine::WaitSeconds(0.6f); }
//     }
//     m_Countdown = StartCoroutine(Countdown());

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/time/async_operation.h"

namespace engine {

struct RoutineState;

enum class WaitKind { NextFrame, FixedStep, EndOfFrame, GameSeconds, RealSeconds, Until, While, Operation };

struct Wait {
    WaitKind kind = WaitKind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<AsyncOperation> operation;
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineState* root = nullptr;           // the started routine this one runs as a step of
        std::coroutine_handle<> continuation;   // the routine awaiting this one, if nested
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ToContinuation {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                    auto next = self.promise().continuation;
                    return next ? next : std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return ToContinuation{};
        }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    explicit operator bool() const { return static_cast<bool>(m_Handle); }
    Handle Release() { return std::exchange(m_Handle, {}); }

    // Awaiting a routine runs it as a step of the awaiting one; the awaiter continues when it ends.
    auto operator co_await() && {
        struct Nested {
            Handle child;
            bool await_ready() const noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle parent) noexcept {
                child.promise().root = parent.promise().root;
                child.promise().continuation = parent;
                return child;
            }
            void await_resume() const {
                if (child && child.promise().exception) std::rethrow_exception(child.promise().exception);
            }
        };
        return Nested{m_Handle};
    }

private:
    explicit Routine(Handle handle) : m_Handle(handle) {}
    void Reset() {
        if (m_Handle) m_Handle.destroy();
        m_Handle = {};
    }
    Handle m_Handle;
};

// Suspends the running routine until the wait is over; see the factory functions below.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return wait.kind == WaitKind::Operation && (!wait.operation || wait.operation->isDone()); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

inline WaitAwaiter NextFrame() { return {Wait{WaitKind::NextFrame}}; }
// After the next physics simulation step (and its contact callbacks).
inline WaitAwaiter NextFixedStep() { return {Wait{WaitKind::FixedStep}}; }
// After the frame has been rendered.
inline WaitAwaiter EndOfFrame() { return {Wait{WaitKind::EndOfFrame}}; }
// Seconds of scaled game time; 0 or less still waits one frame.
inline WaitAwaiter WaitSeconds(double seconds) { return {Wait{WaitKind::GameSeconds, seconds}}; }
// Seconds of real time, whatever the time scale.
inline WaitAwaiter WaitRealSeconds(double seconds) { return {Wait{WaitKind::RealSeconds, seconds}}; }
// Checked once a frame from the next frame on.
inline WaitAwaiter WaitUntil(std::function<bool()> condition) { return {Wait{WaitKind::Until, 0.0, std::move(condition)}}; }
inline WaitAwaiter WaitWhile(std::function<bool()> condition) { return {Wait{WaitKind::While, 0.0, std::move(condition)}}; }
inline WaitAwaiter Await(std::shared_ptr<AsyncOperation> operation) {
    return {Wait{WaitKind::Operation, 0.0, {}, std::move(operation)}};
}
template <std::derived_from<AsyncOperation> T>
WaitAwaiter operator co_await(std::shared_ptr<T> operation) {
    return Await(std::move(operation));
}

// Names a started routine; reads as not running once it ended or was stopped.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
};

}  // namespace engine
