#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Action.h"
#include "engine/base/Object.h"

namespace corvel {

/// Names one subscription, for removing a lambda later.
enum class Connection : uint64_t { None = 0 };

/// The part of `Signal` that does not depend on its arguments.
class SignalBase {
public:
    void Remove(Connection connection);
    /// Removes every handler that belongs to `owner`.
    void RemoveAll(const Object* owner);
    void Clear() { handlers.reset(); }
    /// The number of handlers that a raise would call.
    size_t Count() const;
    bool IsEmpty() const { return Count() == 0; }

protected:
    /// What makes two handlers equal: the owner, and the bytes of the method or function pointer.
    struct Key {
        ObjectId owner;
        std::array<uintptr_t, 2> code{};

        bool operator==(const Key&) const = default;
    };

    struct Handler {
        Key key;
        Connection connection;
        std::shared_ptr<const void> function;

        bool IsAlive() const { return !key.owner.IsSet() || key.owner.IsAlive(); }
    };

    template <class Pointer>
    static Key KeyOf(const Object* owner, Pointer pointer) {
        Key key{owner ? owner->Identity() : ObjectId()};
        static_assert(sizeof pointer <= sizeof key.code);
        std::memcpy(key.code.data(), static_cast<const void*>(&pointer), sizeof pointer);
        return key;
    }

    Connection Append(const Key& key, std::shared_ptr<const void> function);
    void RemoveLast(const Key& key);
    bool Holds(const Key& key) const;

    /// Shared with the raises in progress, which therefore keep the list that they began with.
    std::shared_ptr<std::vector<Handler>> handlers;

private:
    std::vector<Handler>& Writable();
};

/// An ordered list of handlers. A raise calls those that were there when it began, skipping any whose owner is gone; an
/// error thrown by one goes to the raiser. Main thread only.
template <class... Args>
class Signal : public SignalBase {
public:
    using Function = std::function<void(Args...)>;
    using FreeFunction = void (*)(Args...);
    using SignalBase::Remove;

    /// Adds a method of `owner`, or a lambda that lasts as long as `owner` does. Added twice, it runs twice.
    template <class Owner, class Callable>
    Connection Add(Owner* owner, Callable callable) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            return Store(KeyOf(owner, callable),
                         [owner, callable](Args... args) { (owner->*callable)(std::forward<Args>(args)...); });
        } else {
            return Store(Key{owner->Identity()}, std::move(callable));
        }
    }

    /// Adds a static function, or a lambda that captures nothing.
    Connection Add(FreeFunction function) { return Store(KeyOf(nullptr, function), function); }

    /// Adds a callback that has no owner: one made by `Bind`, or one whose captures outlive the signal.
    Connection AddUnowned(Function function) { return Store(Key(), std::move(function)); }

    /// Adds a method unless it is there already.
    template <class Owner, class Method>
    void AddUnique(Owner* owner, Method method) {
        if (!Contains(owner, method)) Add(owner, method);
    }

    /// Removes the last equal handler, if any.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Object* owner, Method method) {
        RemoveLast(KeyOf(owner, method));
    }
    void Remove(FreeFunction function) { RemoveLast(KeyOf(nullptr, function)); }

    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    bool Contains(const Object* owner, Method method) const {
        return Holds(KeyOf(owner, method));
    }

    void Raise(Args... args) const {
        const auto snapshot = handlers;
        if (!snapshot) return;
        for (const Handler& handler : *snapshot) {
            if (handler.IsAlive()) (*static_cast<const Function*>(handler.function.get()))(args...);
        }
    }

    /// Empties the list, then calls what it held: handlers added meanwhile wait for the next raise.
    void RaiseAndClear(Args... args) {
        Signal taken;
        taken.handlers.swap(handlers);
        taken.Raise(args...);
    }

private:
    Connection Store(const Key& key, Function function) {
        return function ? Append(key, std::make_shared<Function>(std::move(function))) : Connection::None;
    }
};

}  // namespace corvel
