/*
 * Opens the configured links. The store, social and messages links share one coroutine, which
 * opens the app link, waits, and opens the web address if the game was not paused meanwhile; the
 * terms page opens directly.
 */
#include "services/linker/Linker_Template.h"

#include "sdk/links/LinkOpener.h"

namespace corvel {
namespace {

void Open(const std::string& address) {
    if (!address.empty()) sdk::LinkOpener::Open(address);
}

}  // namespace

void Linker_Template::Initialize(std::shared_ptr<LinkerSettings> asset) {
    // Empty addresses stand in for a missing asset, and `Open` ignores those.
    addresses = asset ? *asset : LinkerSettings();
    if (IsInstance()) CookieLink::Install(*this);
}

void Linker_Template::OPEN_MARKET_LINK() {
    Start(OpenShare(addresses.AndroidInAppPreURL + addresses.AndroidInAppBundleId, addresses.AndroidBrowserURL,
                    addresses.WaitForSecond));
}

void Linker_Template::OPEN_SOCIAL_LINK() {
    Start(OpenShare(addresses.SocialInAppPreURL + addresses.SocialInAppPostURL, addresses.SocialBrowserURL,
                    addresses.WaitForSecond));
}

void Linker_Template::OPEN_MESSAGES_LINK() {
    Start(OpenShare(addresses.MessagesInAppURL + addresses.MessagesUsername, addresses.MessagesBrowserURL,
                    addresses.WaitForSecond));
}

void Linker_Template::OPEN_COOKIES_LINK() {
    Open(addresses.CookiesAndroid);
}

void Linker_Template::OnPause(bool paused) {
    if (paused) IsAppLeft = true;
}

// The addresses are taken by value, because the joined first one is a temporary that is gone
// before the wait ends.
Task Linker_Template::OpenShare(std::string firstURL, std::string secondURL, float wait) {
    if (Sharing) co_return;
    Sharing = true;
    // An earlier pause says nothing about this link.
    IsAppLeft = false;
    // An empty app link opens nothing, but the wait still runs before the web address is tried.
    Open(firstURL);
    co_await Seconds(wait);
    if (!IsAppLeft) Open(secondURL);
    Sharing = false;
}

}  // namespace corvel
