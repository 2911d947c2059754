#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Action.h"
#include "engine/base/Object.h"
#include "engine/base/Signal.h"
#include "sdk/ads/AdValues.h"
#include "services/ads/AdSettings.h"

namespace corvel {

using sdk::AdLoadError;
using sdk::AdPaidValue;
using sdk::AdReward;
using sdk::AdShowError;

enum class LoadAdResponse {
    /// The unit has no id, or the ad network has not started.
    NotInialziedError = 0,
    Loading = 2,
    Loaded = 3,
    /// There is no such unit. Only the ad manager answers this.
    Error = 4,
    Started = 5,
};

/// An event of a unit. Its handlers take the unit, and then what the ad network said, if anything.
template <class Unit, class... Payload>
using AdEvent = Signal<Unit&, const Payload&...>;

/// Base of the ad units, each of which is one placement of one kind of ad. A unit lives on the main thread: whatever
/// the ad network tells it is handed over before it is looked at. It never loads or retries by itself.
class Ad_Video : public Object {
public:
    /// Has an action run on the main thread. It is called from any.
    using HandOver = std::function<void(Action)>;

    std::string ID;
    std::string Alias;
    /// To personalised ads.
    bool consent = false;

    void Initialize(const AdConfig& config, bool hasConsent, HandOver handOver);

    virtual Ad_Type GetAdType() const = 0;
    std::string_view GetAdTypeString() const;
    /// Empty while the unit has had no ad.
    virtual std::string LastMediationClassName() const = 0;

    bool Initialized() const;
    virtual bool GetLoaded() const = 0;
    bool isLoaded() const { return GetLoaded(); }
    bool isLoading() const { return loading; }

    LoadAdResponse LoadAd(bool PlayAfterLoad);
    virtual void Show() {}

    /// Without a hand-over the action runs at once.
    void ChangeThread(Action action) const { HandTo(changeThreadAction, std::move(action)); }

protected:
    /// Sends the kind's request, whose outcome must end in `CompleteLoad` or `FailLoad`.
    virtual void LoadTheAd() = 0;
    /// Shows the ad if that was asked for, with the load or since.
    void CompleteLoad();
    /// `complaint` goes before the error's message in the log.
    void FailLoad(std::string_view complaint, const AdLoadError& error);
    void AbandonLoad() { loading = playOnLoad = false; }

    sdk::AdRequest BuildRequest(sdk::KeyValues mediationExtras = {}) const;

    /// A callback for the ad network, safe on any thread, that has `step` run on the main one unless `owner` is gone.
    template <class Step>
    auto Relay(Object& owner, Step step) const {
        return [handOver = changeThreadAction, bound = Bind(&owner, std::move(step))](auto... args) {
            HandTo(handOver, [=] { bound(args...); });
        };
    }

    /// One that only raises an event of `unit`.
    template <class Unit, class... Payload>
    auto RelayEvent(Unit& unit, Signal<Unit&, Payload...>& event) const {
        return Relay(unit, [&unit, &event](Payload... payload) { event.Raise(unit, payload...); });
    }

    /// The running load is to end in a show.
    bool playOnLoad = false;

private:
    static void HandTo(const HandOver& handOver, Action action);

    HandOver changeThreadAction;
    bool loading = false;
};

}  // namespace corvel
