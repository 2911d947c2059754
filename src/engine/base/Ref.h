#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/base/Object.h"

namespace corvel {

/// Throws the error that using an empty `Ref` gives. `pointerType` is that of a pointer to the missing object.
[[noreturn]] void ThrowMissingObject(const std::type_info& pointerType);

/// A reference that reads as empty once its target is destroyed. Using an empty one throws, which ends the current step
/// or task and is logged. `T` need only be declared where a `Ref<T>` is declared.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : target(object), id(object ? object->Identity() : ObjectId()) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// Null when empty. The pointer is good until the frame ends.
    T* Get() const { return id.IsAlive() ? target : nullptr; }
    explicit operator bool() const { return id.IsAlive(); }

    T* operator->() const {
        if (!id.IsAlive()) ThrowMissingObject(typeid(T*));
        return target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    ObjectId id;
};

}  // namespace corvel
