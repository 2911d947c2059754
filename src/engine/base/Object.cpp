#include "engine/base/Object.h"

#include <vector>

namespace corvel {
namespace {

struct Slots {
    std::vector<uint32_t> generations;
    std::vector<uint32_t> free;
};

Slots& TheSlots() {
    // Never destroyed: objects with static lifetime give their slots back in any order at exit.
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

Object::Object() {
    Slots& slots = TheSlots();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        ObjectId::generations = slots.generations.data();
    }
    identity.slot = slots.free.back();
    identity.generation = slots.generations[identity.slot];
    slots.free.pop_back();
}

void Object::Expire() {
    if (!identity.IsAlive()) return;
    Slots& slots = TheSlots();
    // A slot whose generations have run out is retired.
    if (++slots.generations[identity.slot] != 0) slots.free.push_back(identity.slot);
}

}  // namespace corvel
