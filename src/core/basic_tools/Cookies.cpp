/*
 * Shows the cookie banner in its first frame if it is due, and tells the game flow when it is
 * dismissed.
 */
#include "core/basic_tools/Cookies.h"

#include "core/basic_tools/CookieLink.h"
#include "core/basic_tools/EuUserCheck.h"
#include "core/bootstrap/GameFlowLink.h"

namespace corvel {

void Cookies::CloseCookies() {
    if (!CookiesGO || !CookiesGO->IsActive()) return;
    CookiesGO->SetActive(false);
    GameFlowLink::Current().MarkCookiesSeen();
}

void Cookies::OpenCookiesURL() {
    CookieLink::Current().OPEN_COOKIES_LINK();
    CloseCookies();
}

void Cookies::OnFirstFrame() {
    // Without a game flow there is nowhere to record the dismissal, so the banner stays hidden.
    const bool unseen = GameFlowLink::IsInstalled() && !GameFlowLink::Current().CookiesSeen();
    CookiesGO->SetActive(unseen && EuUserCheck::isEuUser());
}

}  // namespace corvel
