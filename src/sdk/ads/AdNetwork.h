#pragma once

#include <string_view>

#include "engine/base/Action.h"
#include "engine/json/Json.h"
#include "sdk/ads/AdValues.h"

namespace corvel::sdk {

/// One of the networks that ads are mediated from. Each takes the player's consent in a form of its own.
class MediationAdapter {
public:
    explicit MediationAdapter(int number) : number(number) {}

    void Initialize() const;
    /// A flag, a text, or an object of texts.
    void Set(std::string_view name, Json value) const;

private:
    int number;
};

/// The ad network. The stand-in serves placeholders and reaches no network; docs/settings.md says how to make it
/// misbehave. Call it, and its ads, on the main thread.
class AdNetwork {
public:
    AdNetwork() = delete;

    /// Always completes, also offline. `done` may run on another thread.
    static void Initialize(const Action& done);
    static void SetRequestConfiguration(const KeyValues& options);
    /// Numbered from 1 to 7.
    static MediationAdapter Adapter(int number) { return MediationAdapter(number); }
};

}  // namespace corvel::sdk
