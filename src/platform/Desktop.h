#pragma once

#include <string>

namespace corvel {

struct Locale {
    /// ISO 639 in lower case, such as "pt".
    std::string language;
    /// ISO 3166 in upper case, such as "BR"; may be empty.
    std::string region;
};

/// What the game asks of the system that it runs on.
class Desktop {
public:
    Desktop() = delete;

    /// From the environment; English when that names none.
    static Locale UserLocale();
    /// Whether a network interface other than loopback is up. Cheap enough to ask in every frame.
    static bool HasNetwork();
    /// Hands an http or https address to the user's browser, without a shell and without waiting. False for any other
    /// address, or when the system has nothing to open it with.
    static bool OpenInBrowser(const std::string& address);
};

}  // namespace corvel
