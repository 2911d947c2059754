#pragma once

#include <string>

#include "engine/base/MainThread.h"
#include "engine/base/Signal.h"

namespace corvel {

/// What every bus event carries. The bus itself reads neither field.
class GEventBase {
public:
    std::string Description;
    bool UserEvent = true;

protected:
    /// Throws std::logic_error the second time.
    void MarkFired();

private:
    bool hasFired = false;
};

/// Base of a bus event `T`. Each event class has its own listeners, which take a `T&`.
///
///     struct GEvent_Won : GEvent<GEvent_Won> { int coins = 0; };
///
///     GEvent_Won::RegisterListener(this, &Hud::OnWon);
///     GEvent_Won{.coins = 20}.FireEvent();
///
/// A change of listeners asked for on another thread is made on the main one, in the next frame.
template <class T>
class GEvent : public GEventBase {
public:
    using FreeListener = void (*)(T&);

    /// Adds a method of `owner`, or a lambda that lasts as long as `owner` does. Added twice, it runs twice.
    template <class Owner, class Listener>
    static void RegisterListener(Owner* owner, Listener listener) {
        MainThread::Run(Bind(owner, [=] { listeners.Add(owner, listener); }));
    }
    static void RegisterListener(FreeListener listener) {
        MainThread::Run([=] { listeners.Add(listener); });
    }

    /// Removes the last equal registration, if any.
    template <class Method>
    static void UnregisterListener(const Object* owner, Method method) {
        MainThread::Run(Bind(owner, [=] { listeners.Remove(owner, method); }));
    }
    static void UnregisterListener(FreeListener listener) {
        MainThread::Run([=] { listeners.Remove(listener); });
    }

    /// Calls, in order, those who listen at this moment. An event fires once only; an error thrown by a listener ends
    /// the delivery and goes to the caller.
    void FireEvent() {
        MarkFired();
        listeners.Raise(static_cast<T&>(*this));
    }

private:
    static inline Signal<T&> listeners;
};

}  // namespace corvel
