#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace backend {

enum FutureStatus { kFutureStatusComplete, kFutureStatusPending, kFutureStatusInvalid };

template <class T>
class Promise;

/// A result that arrives at the start of a later frame. Poll it, or give it a handler.
/// Copies share the result; one made by default is invalid. Engine thread only.
template <class T>
class Future {
public:
    using Result = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    using Handler = std::function<void(const Future&)>;

    FutureStatus status() const { return state ? state->status : kFutureStatusInvalid; }
    /// 0 after a success; -1 for an invalid future.
    int error() const { return state ? state->error : -1; }
    /// Never null.
    const char* error_message() const { return state ? state->message.c_str() : ""; }
    /// Null unless the future completed without an error.
    const Result* result() const { return state && state->result ? &*state->result : nullptr; }

    /// The handler runs once, even if every copy of the future is dropped; at once if it is complete.
    void OnCompletion(Handler handler) const {
        if (status() == kFutureStatusPending)
            state->handler = std::move(handler);
        else if (status() == kFutureStatusComplete)
            handler(*this);
    }

private:
    friend class Promise<T>;

    struct State {
        FutureStatus status = kFutureStatusPending;
        int error = 0;
        std::string message;
        std::optional<Result> result;
        Handler handler;
    };
    std::shared_ptr<State> state;
};

/// The backend's end of a future.
template <class T>
class Promise {
public:
    Promise() { shared.state = std::make_shared<typename Future<T>::State>(); }

    const Future<T>& future() const { return shared; }

    void succeed(typename Future<T>::Result result = {}) const {
        shared.state->result = std::move(result);
        complete();
    }

    void fail(int error, std::string message) const {
        shared.state->error = error;
        shared.state->message = std::move(message);
        complete();
    }

private:
    void complete() const {
        shared.state->status = kFutureStatusComplete;
        if (auto handler = std::exchange(shared.state->handler, nullptr)) handler(shared);
    }

    Future<T> shared;
};

} // namespace backend
