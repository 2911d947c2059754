/*
 * Gives tests a screen to build on, to press and to photograph. Positions and pictures depend on a
 * finished layout, so the methods that need one flush it first.
 */
#include "tests/support/ScreenTest.h"

#include "engine/draw/Canvas.h"
#include "engine/draw/Display.h"
#include "engine/draw/Screen.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scenes.h"
#include "tests/support/Shots.h"
#include "tools/drive/Sight.h"

namespace corvel {

ScreenTest::ScreenTest() {
    Screen::SetSize({1080, 1920});
}

ScreenTest::~ScreenTest() {
    Display::Close();
}

Node& ScreenTest::Root() {
    if (!canvasNode) {
        canvasNode = Scenes::AddNode("Root");
        canvasNode->Add<Canvas>();
        // Lays the new canvas out at once, so that what is built under it starts from its real
        // size.
        Layout::Flush();
    }
    return *canvasNode;
}

void ScreenTest::Resize(int width, int height) {
    Screen::SetSize(Vec2(width, height));
    RunFrames();
}

Vec2 ScreenTest::CenterOf(const Node& node) {
    // Without this, a node moved or added in the same frame could report its old place.
    Layout::Flush();
    return Canvas::ScreenRect(node).Center();
}

void ScreenTest::Tap(std::string_view name) {
    hand.Tap(drive::TapPointOf(name));
}

std::vector<std::string> ScreenTest::Texts() {
    std::vector<std::string> texts;
    for (const drive::Seen& seen : drive::VisibleTexts()) texts.push_back(seen.text);
    return texts;
}

Bitmap ScreenTest::Shot(const std::string& name) {
    Layout::Flush();
    Bitmap picture = Display::Capture();
    // A picture that cannot be saved fails the test, but the caller still gets it.
    EXPECT_TRUE(picture.SavePng(ShotFile(name)));
    return picture;
}

}  // namespace corvel
