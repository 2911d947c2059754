/*
 * Records each address, then hands web addresses to the system's browser if UseBrowser was called;
 * a failed start is logged and not reported to the caller.
 */
#include "sdk/links/LinkOpener.h"

#include "platform/Desktop.h"
#include "platform/HttpGet.h"
#include "platform/Log.h"
#include "sdk/Calls.h"

namespace corvel::sdk {

void LinkOpener::Open(const std::string& address) {
    Calls::Record("links", "open", {{"address", address}});
    if (hasBrowser && IsWebAddress(address) && !Desktop::OpenInBrowser(address)) {
        Log::Error("xdg-open could not be started to show " + address);
    }
}

}  // namespace corvel::sdk
