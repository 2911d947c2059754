#pragma once

#include <type_traits>

#include "engine/base/Signal.h"

namespace corvel {

/// A signal that takes each method of an owner once, however often it is added.
template <class... Args>
class UniqueSignal : public Signal<Args...> {
public:
    template <class Owner, class Callable>
    Connection Add(Owner* owner, Callable callable) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            if (this->Contains(owner, callable)) return Connection::None;
        }
        return Signal<Args...>::Add(owner, std::move(callable));
    }
};

}  // namespace corvel
