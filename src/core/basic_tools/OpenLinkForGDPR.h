#pragma once

#include "core/basic_tools/CookieLink.h"
#include "engine/scene/Component.h"

namespace corvel {

/// For a button that opens the cookie policy and leaves the banner alone.
class OpenLinkForGDPR : public Component {
public:
    void OpenLink() { CookieLink::Current().OPEN_COOKIES_LINK(); }
};

}  // namespace corvel
