/*
 * Notes each request among the recorded calls first, then hands it on: an item to the current
 * presenter, a text to the window's clipboard.
 */
#include "sdk/share_sheet/ShareSheet.h"

#include "platform/Window.h"
#include "sdk/Calls.h"

namespace corvel::sdk {

void ShareSheet::Open(const SharedItem& item) {
    Calls::Record(
        "share", "open",
        {{"subject", item.subject}, {"title", item.title}, {"text", item.text}, {"file", item.file.string()}});
    SharePresenter::Current().Show(item);
}

void ShareSheet::Copy(const std::string& text) {
    Calls::Record("share", "copy", {{"text", text}});
    Window::CopyToClipboard(text);
}

}  // namespace corvel::sdk
