/*
 * Lets an event object fire once. The flag is set before delivery begins, so a listener that
 * refires the same object gets the exception.
 */
#include "core/events/GEvent.h"

#include <stdexcept>

namespace corvel {

void GEventBase::MarkFired() {
    if (hasFired) {
        throw std::logic_error("This event has already fired, to prevent infinite loops you can't refire an event");
    }
    hasFired = true;
}

}  // namespace corvel
