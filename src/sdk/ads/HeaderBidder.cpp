/*
 * Records what is asked of the bidder and answers the bid requests itself. A request takes the
 * next number, which then marks its records, its bid and its refresh id. The answer goes through
 * the courier: a bid if the device is online and `ads.bid` is "ok", otherwise a failure. With
 * `ads.bid` at "throw", the calls that check for it throw before they record anything.
 */
#include "sdk/ads/HeaderBidder.h"

#include <stdexcept>

#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "sdk/Calls.h"
#include "sdk/ads/AdCourier.h"

namespace corvel::sdk {
namespace {

int requestsSent = 0;

std::string Behaviour() {
    return Settings::Text("ads.bid", "ok");
}

void ThrowIfBroken() {
    if (Behaviour() == "throw") throw std::runtime_error("the bidder is out of order");
}

void RecordOption(std::string_view name, Json value) {
    Calls::Record("bidder", "set", {{"name", name}, {"value", std::move(value)}});
}

}  // namespace

void HeaderBidder::Initialize(std::string_view appId) {
    ThrowIfBroken();
    Calls::Record("bidder", "start", {{"app", appId}});
}

void HeaderBidder::UseGeolocation(bool use) {
    RecordOption("geolocation", use);
}

void HeaderBidder::UseAdNetworkConsentPlatform() {
    RecordOption("consent_platform", "ad_network");
}

void HeaderBidder::SetExplicitConsent(bool consent) {
    RecordOption("consent", consent);
}

void HeaderBidder::UseAdNetworkAsServer() {
    RecordOption("ad_server", "ad_network");
}

void HeaderBidder::AddSlotGroup(const BidSlotGroup& group) {
    ThrowIfBroken();
    Json slots = Json::Array{};
    // A slot becomes an array of width, height and id, such as [320, 50, "a"].
    for (const BidSlot& slot : group.slots) slots.Append(Json::Array{slot.width, slot.height, slot.id});
    Calls::Record("bidder", "slot_group", {{"name", group.name}, {"slots", slots}});
}

void BidRequest::SendForSmartBanner(std::string_view slotGroup) {
    ThrowIfBroken();
    Send(slotGroup);
}

void BidRequest::SendForInterstitial(std::string_view slotId) {
    Send(slotId);
}

// Works without a bid too, and then leaves out the bid's own pairs. Call it after sending, as the
// number is 0 until then. If the third request wins and refreshing is on, the result is bid=3,
// smart_banner=1, refresh_id=3.
KeyValues BidRequest::SmartBannerExtras(const std::optional<BidResponse>& response) const {
    KeyValues extras = response ? response->keyValues : KeyValues();
    extras["smart_banner"] = "1";
    if (refreshes) extras["refresh_id"] = std::to_string(number);
    return extras;
}

void BidRequest::DisposeAd() const {
    Calls::Record("bidder", "dispose", {{"number", number}});
}

void BidRequest::Send(std::string_view slot) {
    number = ++requestsSent;
    Calls::Record("bidder", "request", {{"number", number}, {"slot", slot}});
    const auto answer = [this] {
        // Read when the answer is due, so a change of setting after the sending still counts.
        if (!Device::IsOnline() || Behaviour() != "ok") return AdCourier::Notify(failed);
        AdCourier::Notify(succeeded, BidResponse{{{BidResponse::idKey, std::to_string(number)}}});
    };
    // Bound to this request, so that StopFetching holds back an answer still on its way.
    AdCourier::After(0, Bind(this, answer));
}

}  // namespace corvel::sdk
