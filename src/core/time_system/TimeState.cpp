/*
 * Maps the clocks to their stored keys, which must not change if saved times are to load.
 */
#include "core/time_system/TimeState.h"

#include "engine/json/DateForm.h"

namespace corvel {

void TimeState::Describe(Members& m) {
    m("_sessionFinished_binary", OfflineTime);
    m("_LocalLong", LocalTime);
    m("_GMTLong", GMTTime);
}

}  // namespace corvel
