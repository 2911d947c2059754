#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Object.h"
#include "engine/json/Json.h"
#include "sdk/ads/AdValues.h"

namespace corvel::sdk {

/// What the network's ad objects have in common. No notification comes inside the call that causes it.
class Ad : public Object {
public:
    AdListener listener;

    /// Ends in exactly one of `loaded` and `failedToLoad`, unless the object is gone by then.
    void Load(const AdRequest& request);
    bool IsLoaded() const { return isLoaded; }
    /// The class of the adapter that filled the last request; empty when none has.
    const std::string& MediationAdapterClassName() const { return adapterClassName; }

protected:
    using Outcome = std::function<void(std::optional<AdLoadError>)>;

    Ad(AdFormat format, std::string unitId) : format(format), unitId(std::move(unitId)) {}

    AdFormat Format() const { return format; }
    /// Sends the request. Once it is answered the ad is loaded or not, and `outcome` runs on the main thread.
    void Request(const AdRequest& request, Outcome outcome);
    virtual void OnFilled() {}
    /// Uses up the loaded ad. False when there was none.
    bool Consume() { return std::exchange(isLoaded, false); }
    void ReportRevenue() const;
    void Record(std::string_view call, Json::Object details = {}) const;

private:
    AdFormat format;
    std::string unitId;
    std::string adapterClassName;
    bool isLoaded = false;
};

}  // namespace corvel::sdk
