#pragma once

#include <string>

#include "engine/json/Members.h"

namespace corvel {

/// Where the game's links lead. An app link is its two parts joined; the web address stands in when no app takes it.
struct LinkerSettings {
    std::string SocialInAppPreURL;
    std::string SocialInAppPostURL;
    std::string SocialBrowserURL;

    std::string MessagesInAppURL;
    std::string MessagesUsername;
    std::string MessagesBrowserURL;

    std::string AndroidInAppPreURL;
    std::string AndroidInAppBundleId;
    /// The store page, which is also the link that a player shares.
    std::string AndroidBrowserURL;

    /// The other platform's are not used.
    std::string IOSInAppPreURL;
    std::string IOSInAppId;
    std::string IOSBrowserURL;

    /// The terms page.
    std::string CookiesAndroid;
    std::string CookiesIOS;

    /// How long an app has to take the player away.
    float WaitForSecond = 1;

    void Describe(Members& m);
};

}  // namespace corvel
