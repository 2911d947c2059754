/*
 * Takes the manager from consent to working ad units, and runs on the main thread what other
 * threads queue. Online, StartNetwork comes first; its completion is queued, and OnFrame then runs
 * AfterSdkInit, which sets up the bidder, makes the units and passes on the caller's callback.
 * From a stored answer while offline, AfterSdkInit runs at once and the network follows when the
 * connection has been seen often enough. Both ways need OnFrame to keep running, since
 * `Initialized` is set by a queued action.
 */
#include "services/ads/AdManager_Template.h"

#include <deque>
#include <mutex>
#include <utility>

#include "core/basic_tools/EuUserCheck.h"
#include "core/events/CommonEvents.h"
#include "core/util/Trace.h"
#include "engine/device/Device.h"
#include "sdk/ads/AdNetwork.h"
#include "services/ads/BidderStep.h"

namespace corvel {
namespace {

/// After an offline start, the device must be seen online this often, a second apart.
constexpr int onlineSightings = 3;

// The mutex is recursive because OnFrame holds it while actions run, and an action may call
// Enqueue on the same thread. Other threads that enqueue wait until the queue is drained.
struct ExecutionQueue {
    std::recursive_mutex mutex;
    std::deque<Action> actions;
};

ExecutionQueue& TheQueue() {
    // Never destroyed: the ad network may still call back while the process exits.
    static ExecutionQueue& queue = *new ExecutionQueue;
    return queue;
}

}  // namespace

void AdManager_Template::Initialize(std::shared_ptr<AdSettings> mySettings, Action callback) {
    finishInitCallback = std::move(callback);
    // Settings from an earlier call are kept, and the new ones ignored.
    if (!set) set = std::move(mySettings);
    if (!set) {
        Trace::LogError("Ads: AdManager Cannot Initialize, It has No Settings!");
        return CallOnce(finishInitCallback);
    }

    if (const GDPRAnswerEnum answer = GDPR_Profile(); answer != GDPRAnswerEnum::NoAnswer) {
        const bool consent = answer == GDPRAnswerEnum::AnswerYes;
        if (Device::IsOnline()) return ContinueInitialization(consent);
        Start(OfflineInitialization(consent));
    } else if (EuUserCheck::isEuUser()) {
        UpdateGDPR_PopUp(Bind(this, &AdManager_Template::ContinueInitialization));
    } else {
        // Outside the EU no question is asked: consent is recorded as given.
        SetGDPR_Profile(GDPRAnswerEnum::AnswerYes);
        ContinueInitialization(true);
    }
}

void AdManager_Template::WaitForInitialInterstitial(float seconds, Ref<Ad_Video_Interstitial> unit, Action After) {
    if (!i()) return Call(After);
    i()->Start(i()->_waitForInitialInterstitial(seconds, unit, std::move(After)));
}

void AdManager_Template::SendInfoToUser(const std::string& text) {
    if (i()) i()->InfoToTheUser(text);
}

void AdManager_Template::SendErrortoUser(Ads_Error_Code code) {
    if (i()) i()->SendErrorToUser(code);
}

void AdManager_Template::Enqueue(Action action) {
    const std::scoped_lock lock(TheQueue().mutex);
    TheQueue().actions.push_back(std::move(action));
}

void AdManager_Template::Enqueue(Task routine) {
    // The shared_ptr lets the lambda be copied, while the task itself is only moved.
    Enqueue([waiting = std::make_shared<Task>(std::move(routine))] { i()->Start(std::move(*waiting)); });
}

void AdManager_Template::BidderSetUp(bool consent) {
    TryBidderStep("the header bidder failed to start", [&] {
        sdk::HeaderBidder::Initialize(set->BidderAppID_Android);
        sdk::HeaderBidder::UseGeolocation(false);
        if (EuUserCheck::isEuUser()) {
            sdk::HeaderBidder::UseAdNetworkConsentPlatform();
            sdk::HeaderBidder::SetExplicitConsent(consent);
        }
        sdk::HeaderBidder::UseAdNetworkAsServer();
    });
}

void AdManager_Template::OnEnable() {
    gevent::ads::GEvent_Ad_WaitFor::RegisterListener(this, &AdManager_Template::WaitFor);
    Scenes::OnActiveSceneChanged.Add(this, &AdManager_Template::SceneChanged);
}

void AdManager_Template::OnDisable() {
    gevent::ads::GEvent_Ad_WaitFor::UnregisterListener(this, &AdManager_Template::WaitFor);
    Scenes::OnActiveSceneChanged.Remove(this, &AdManager_Template::SceneChanged);
}

void AdManager_Template::OnFrame() {
    ExecutionQueue& queue = TheQueue();
    const std::scoped_lock lock(queue.mutex);
    while (!queue.actions.empty()) {
        Action action = std::move(queue.actions.front());
        // Popped before it runs, so a failing action is not met again. With A and B queued, and A
        // queuing C, the order is A, B, C in one step; an action that always queues itself again
        // would never let the loop end.
        queue.actions.pop_front();
        Contained("an ad's notification", [&] { CallOnce(action); });
    }
}

void AdManager_Template::OnPause(bool paused) {
    if (!paused) OnAppUnpaused.Raise();
}

void AdManager_Template::StartNetwork(Action started) {
    const Action finish = [started = std::move(started)] {
        // Set before `started` runs, because that may load an ad, and LoadAd refuses until this is
        // true.
        Initialized = true;
        Call(started);
    };
    sdk::AdNetwork::Initialize([finish] { Enqueue(finish); });
}

void AdManager_Template::ContinueInitialization(bool consent) {
    StartNetwork(Bind(this, [this, consent] { AfterSdkInit(consent); }));
}

Task AdManager_Template::OfflineInitialization(bool consent) {
    // Makes the units without waiting for a connection; until the network has started, their
    // LoadAd answers NotInialziedError. The sightings need not be consecutive, and the last is
    // also followed by its second, so the start comes after three seconds at the earliest.
    AfterSdkInit(consent);
    for (int sighting = 0; sighting < onlineSightings; ++sighting) {
        co_await Until(Device::IsOnline);
        co_await Seconds(1);
    }
    StartNetwork(nullptr);
}

void AdManager_Template::AfterSdkInit(bool consent) {
    // Comes before GenerateDictionary, because each banner registers its slots with the bidder
    // while it is being made.
    BidderSetUp(consent);
    AfterMediations();
    InitializeMediations(consent);
    sdk::AdNetwork::SetRequestConfiguration({});
    GenerateDictionary(consent);
    // The exchange empties the member, so the callback is handed on once.
    Load_Initial_Interstitial(std::exchange(finishInitCallback, nullptr));
}

void AdManager_Template::WaitFor(gevent::ads::GEvent_Ad_WaitFor& request) {
    // `act` is copied, as the request may be gone by then. The time passed is that of the call,
    // not of the request.
    After(request.nextFrame ? NextFrame() : Seconds(request.time), [act = request.act] { Call(act, DateTime::Now()); });
}

}  // namespace corvel
