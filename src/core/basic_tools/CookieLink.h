#pragma once

#include "engine/base/Seam.h"

namespace corvel {

/// Opens the cookie policy. The link opener installs itself here.
class CookieLink : public Seam<CookieLink> {
public:
    virtual void OPEN_COOKIES_LINK() {}
};

}  // namespace corvel
