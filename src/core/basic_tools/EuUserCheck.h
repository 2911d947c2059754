#pragma once

#include "engine/device/Device.h"
#include "platform/Log.h"

namespace corvel {

class EuUserCheck {
public:
    /// Asks the device anew each time.
    static bool isEuUser() {
        Log::Debug("Checking User In Android");
        return Device::IsInEuropeanUnion();
    }
};

}  // namespace corvel
