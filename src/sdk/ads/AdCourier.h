#pragma once

#include <functional>

#include "engine/base/Action.h"

namespace corvel::sdk {

/// The stand-in's timing. Main thread only.
class AdCourier {
public:
    AdCourier() = delete;

    /// Runs `step` on the main thread after this much real time, and never before the next frame.
    static void After(float seconds, const Action& step);

    /// Calls the game back in the next frame, in the order asked; on a worker thread if `ads.worker_thread` is set.
    template <class... Params, class... Args>
    static void Notify(const std::function<void(Params...)>& callback, Args... args) {
        if (callback) Send([=] { callback(args...); });
    }

private:
    static void Send(Action notification);
};

}  // namespace corvel::sdk
