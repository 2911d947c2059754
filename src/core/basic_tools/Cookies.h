#pragma once

#include "core/util/Singleton.h"

namespace corvel {

/// The menu's cookie banner, shown to a player in the European Union until it is dismissed.
class Cookies : public OneInstance<Cookies> {
public:
    Ref<Node> CookiesGO;

    /// Hides the banner for good, if it is showing.
    void CloseCookies();
    /// Opens the cookie policy, then closes the banner.
    void OpenCookiesURL();

protected:
    void OnFirstFrame() override;
};

}  // namespace corvel
