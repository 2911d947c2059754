/*
 * Opens the system share sheet with a text, or with a text and a picture of the screen. The
 * picture is taken by a task that adjusts the visible nodes, waits for the frame, writes a PNG to
 * the cache folder and then opens the sheet.
 */
#include "services/share/Share_Template.h"

#include <algorithm>
#include <exception>

#include "core/util/Trace.h"
#include "engine/draw/Display.h"
#include "engine/scene/Node.h"
#include "platform/Files.h"
#include "platform/Folders.h"

namespace corvel {
namespace {

void SetActive(const Share_Template::Nodes& nodes, bool active) {
    for (const Ref<Node>& node : nodes) {
        if (node) node->SetActive(active);
    }
}

/// `corner` is the bottom left one.
Bitmap Cut(const Bitmap& screen, glm::ivec2 corner, glm::ivec2 size) {
    // Fits each axis to the screen. On a width of 1080, corner 200 with size 0 gives 880, and
    // corner 1080 becomes 1079 with size 1.
    for (const int axis : {0, 1}) {
        const int whole = screen.Size()[axis];
        if (corner[axis] < 0 || corner[axis] > whole) corner[axis] = 0;
        corner[axis] = std::min(corner[axis], whole - 1);
        size[axis] = std::min(size[axis] > 0 ? size[axis] : whole, whole - corner[axis]);
    }
    // Cropping counts from the top, so the corner is flipped: height 1920, y 100 and size 300
    // start at row 1520.
    Bitmap picture = screen.Cropped({corner.x, screen.Size().y - corner.y - size.y}, size);
    for (Pixel& pixel : picture.Pixels()) pixel.a = 255;
    return picture;
}

}  // namespace

void Share_Template::Share(const std::string& subject, const std::string& title, const std::string& text) {
    sdk::ShareSheet::Open({.subject = subject, .title = title, .text = text});
}

void Share_Template::ShareScreenshot(const Nodes& DeactivateObjects, const Nodes& ActiveObjects,
                                     const std::string& subject, const std::string& title, const std::string& text,
                                     int Width, int Height, int x, int y) {
    Start(CaptureAndShare(DeactivateObjects, ActiveObjects, {.subject = subject, .title = title, .text = text}, {x, y},
                          {Width, Height}));
}

// Parameters are taken by value because the task outlives the caller's arguments once it suspends.
Task Share_Template::CaptureAndShare(Nodes hidden, Nodes shown, sdk::SharedItem item, glm::ivec2 corner,
                                     glm::ivec2 size) {
    SetActive(hidden, false);
    SetActive(shown, true);
    // The node changes have to be drawn before the screen is captured.
    co_await EndOfFrame();
    try {
        const Files::Path file = Folders::Cache() / "share.png";
        Files::Write(file, Cut(Display::Capture(), corner, size).EncodePng());
        // Set last, so a failed capture or write leaves the item with its text alone.
        item.file = file;
    } catch (const std::exception& error) {
        Trace::LogErrorFormat("Share: the text goes without its screenshot: {0}", error.what());
    }
    sdk::ShareSheet::Open(item);
    // Earlier states are not remembered: nodes in the first list end active, those in the second
    // inactive.
    SetActive(hidden, true);
    SetActive(shown, false);
}

}  // namespace corvel
