#include "sdk/ads/AdCourier.h"

#include <thread>
#include <utility>
#include <vector>

#include "engine/base/MainThread.h"
#include "engine/base/Time.h"
#include "engine/device/Settings.h"

namespace corvel::sdk {
namespace {

struct Post {
    std::vector<Action> waiting;
    /// Kept here, so that what they hold is let go of on the main thread.
    std::vector<Action> underWay;
    std::jthread worker;
    bool roundIsDue = false;
};

Post& ThePost() {
    static Post post;
    return post;
}

void RunAt(double deadline, const Action& step) {
    MainThread::Post([=] { Time::RealNow() < deadline ? RunAt(deadline, step) : step(); });
}

void Deliver(const std::vector<Action>& notifications) {
    for (const Action& notification : notifications) Contained("an ad's callback", notification);
}

// A worker runs beside one frame and is joined at the start of the next, which keeps the order of notifications and
// bounds their delay however fast the frames come.
void ScheduleRound() {
    if (std::exchange(ThePost().roundIsDue, true)) return;
    MainThread::Post([] {
        Post& post = ThePost();
        post.roundIsDue = false;
        if (post.worker.joinable()) post.worker.join();

        post.underWay = std::exchange(post.waiting, {});
        if (post.underWay.empty()) return;
        if (Settings::Flag("ads.worker_thread", false)) {
            post.worker = std::jthread(Deliver, std::cref(post.underWay));
        } else {
            Deliver(post.underWay);
        }
        ScheduleRound();
    });
}

}  // namespace

void AdCourier::After(float seconds, const Action& step) {
    RunAt(Time::RealNow() + seconds, step);
}

void AdCourier::Send(Action notification) {
    ThePost().waiting.push_back(std::move(notification));
    ScheduleRound();
}

}  // namespace corvel::sdk
