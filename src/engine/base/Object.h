#pragma once

#include <cstdint>

namespace corvel {

/// Names one object for as long as it lives, and nothing afterwards. May be copied on any thread, but is tested on the
/// main thread only.
class ObjectId {
public:
    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    bool IsSet() const { return generation != 0; }
    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;

    /// The present generation of each slot. A slot's generation moves on when its object goes.
    static inline const uint32_t* generations = nullptr;

    uint32_t slot = 0;
    uint32_t generation = 0;
};

/// Base of whatever a `Ref` can point to or a signal's handler can belong to: nodes, components, and plain objects that
/// listen. Made and destroyed on the main thread. A copy is another object, with an id of its own.
class Object {
public:
    Object();
    Object(const Object& /*other*/) : Object() {}
    Object& operator=(const Object& /*other*/) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object() { Expire(); }

    ObjectId Identity() const { return identity; }

protected:
    /// Empties every `Ref` to this object ahead of its destructor.
    void Expire();

private:
    ObjectId identity;
};

}  // namespace corvel
