/*
 * Lists the link addresses and the waiting time by name for `Members`. Each string repeats the
 * name of its field but does not follow when the field is renamed, so the two have to be kept in
 * step by hand.
 */
#include "services/linker/LinkerSettings.h"

namespace corvel {

void LinkerSettings::Describe(Members& m) {
    m("SocialInAppPreURL", SocialInAppPreURL);
    m("SocialInAppPostURL", SocialInAppPostURL);
    m("SocialBrowserURL", SocialBrowserURL);
    m("MessagesInAppURL", MessagesInAppURL);
    m("MessagesUsername", MessagesUsername);
    m("MessagesBrowserURL", MessagesBrowserURL);
    m("AndroidInAppPreURL", AndroidInAppPreURL);
    m("AndroidInAppBundleId", AndroidInAppBundleId);
    m("AndroidBrowserURL", AndroidBrowserURL);
    m("IOSInAppPreURL", IOSInAppPreURL);
    m("IOSInAppId", IOSInAppId);
    m("IOSBrowserURL", IOSBrowserURL);
    m("CookiesAndroid", CookiesAndroid);
    m("CookiesIOS", CookiesIOS);
    m("WaitForSecond", WaitForSecond);
}

}  // namespace corvel
