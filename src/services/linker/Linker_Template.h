#pragma once

#include <memory>
#include <string>

#include "core/basic_tools/CookieLink.h"
#include "core/util/Singleton.h"
#include "services/linker/LinkerSettings.h"

namespace corvel {

/// Sends the player to the store, the studio's pages and the terms. Without settings it opens nothing.
class Linker_Template : public SingletonNonPersistant<Linker_Template>, public CookieLink {
public:
    static constexpr const char* prefsPathFromResources = "LinkerSettings";

    void Initialize(std::shared_ptr<LinkerSettings> asset);

    /// Every address is empty without settings.
    const LinkerSettings& Addresses() const { return addresses; }
    const std::string& AndroidBrowserURL() const { return addresses.AndroidBrowserURL; }

    // Each tries the app first and then the web. One that is asked for during another's wait is dropped.
    void OPEN_MARKET_LINK();
    void OPEN_SOCIAL_LINK();
    void OPEN_MESSAGES_LINK();

    void OPEN_COOKIES_LINK() override;

protected:
    void OnPause(bool paused) override;

private:
    Task OpenShare(std::string firstURL, std::string secondURL, float wait);

    LinkerSettings addresses;
    /// An attempt is running.
    bool Sharing = false;
    bool IsAppLeft = false;
};

}  // namespace corvel
