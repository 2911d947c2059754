#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/Object.h"

namespace corvel {

/// A continuation. It may be empty: run it with `Call`.
using Action = std::function<void()>;

/// Calls `callback` unless it is empty. It runs on a copy, so it may replace itself.
template <class... Params, class... Args>
void Call(std::function<void(Params...)> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

/// Empties `callback`, then calls what it held.
template <class... Params, class... Args>
void CallOnce(std::function<void(Params...)>& callback, Args&&... args) {
    Call(std::exchange(callback, nullptr), std::forward<Args>(args)...);
}

/// A callback that runs a method of `owner`, or a lambda on its behalf, and does nothing once `owner` is gone.
template <class Owner, class Callable>
auto Bind(Owner* owner, Callable callable) {
    return [=, id = owner->Identity(), callable = std::move(callable)]<class... Args>(Args&&... args) {
        if (!id.IsAlive()) return;
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            (owner->*callable)(std::forward<Args>(args)...);
        } else {
            callable(std::forward<Args>(args)...);
        }
    };
}

/// Logs the exception being handled, naming `where` it was thrown. Call it only inside a catch block.
void LogCurrentException(std::string_view where);

/// Runs `step`. An error that it throws is logged and goes no further.
template <class Step>
void Contained(std::string_view where, Step&& step) {
    try {
        std::forward<Step>(step)();
    } catch (...) {
        LogCurrentException(where);
    }
}

}  // namespace corvel
