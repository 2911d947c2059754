#pragma once

#include "engine/base/Signal.h"

namespace corvel {

/// One of a button's lists of listeners. It is present, even while empty, unless the button is built without it.
template <class... Args>
class ListenerList : public Signal<Args...> {
public:
    bool IsPresent() const { return present; }
    /// From now on nothing that subscribes is ever called.
    void Omit() { present = false; }

    void Raise(Args... args) const {
        if (present) Signal<Args...>::Raise(args...);
    }

private:
    bool present = true;
};

}  // namespace corvel
