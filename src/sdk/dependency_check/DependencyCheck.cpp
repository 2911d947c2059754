/*
 * Answers the check after a set delay. Start fixes a deadline, FinishAt posts itself to the main
 * thread until that has passed, and a short-lived worker thread then hands over the status.
 */
#include "sdk/dependency_check/DependencyCheck.h"

#include <thread>

#include "engine/base/MainThread.h"
#include "engine/base/Time.h"
#include "engine/device/Settings.h"
#include "sdk/Calls.h"

namespace corvel::sdk {
namespace {

// The calling thread is blocked while `done` runs, so `done` must not wait for it.
void FinishAt(double deadline, std::function<void(DependencyStatus)> done) {
    if (Time::RealNow() < deadline) return MainThread::Post([=] { FinishAt(deadline, done); });

    // Read at the end, so a change of the setting during the delay still counts.
    const bool available = Settings::Flag("dependencies.available", true);
    const DependencyStatus status = available ? DependencyStatus::Available : DependencyStatus::Unavailable;
    Calls::Record("dependencies", "check", {{"status", NameOf(status)}});
    // Waiting for the thread makes the check end in the same frame of every run.
    std::thread([&] { Contained("the dependency check", [&] { corvel::Call(done, status); }); }).join();
}

}  // namespace

std::string_view NameOf(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

void DependencyCheck::Start(std::function<void(DependencyStatus)> done) {
    FinishAt(Time::RealNow() + Settings::Number("dependencies.seconds", 0), std::move(done));
}

}  // namespace corvel::sdk
