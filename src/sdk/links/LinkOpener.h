#pragma once

#include <string>

namespace corvel::sdk {

/// Opens addresses outside the game. No app is installed here, so a link in an app's own scheme leads nowhere.
class LinkOpener {
public:
    /// From now on web addresses go to the system's browser. A run without a window only records them.
    static void UseBrowser() { hasBrowser = true; }

    static void Open(const std::string& address);

private:
    static inline bool hasBrowser = false;
};

}  // namespace corvel::sdk
