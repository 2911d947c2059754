#include "sdk/links/LinkOpener.h"

#include "platform/Desktop.h"
#include "sdk/Calls.h"

namespace corvel::sdk {

void LinkOpener::Open(const std::string& address) {
    Calls::Record("links", "open", {{"address", address}});
    if (hasBrowser) Desktop::OpenInBrowser(address);
}

}  // namespace corvel::sdk
