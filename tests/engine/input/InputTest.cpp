/*
 * Checks how finger events become touches, one pointer and calls to handlers. The tests post
 * events or use the hand of the fixture, run frames, and compare what the listeners wrote into one
 * shared list, whose order is part of the expectation. Reading the list through Heard also empties
 * it.
 */
#include "engine/draw/HitArea.h"
#include "engine/input/Input.h"
#include "engine/input/PointerHandlers.h"
#include "platform/Strings.h"
#include "tests/support/ScreenTest.h"

namespace corvel {
namespace {

using enum FingerEvent::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> heard;

class Listener : public Component, public PressHandler, public HoverHandler {
public:
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }

protected:
    void OnFrame() override {
        // Only a node named poll reports from the frame step, so the other tests hear nothing but
        // handler calls.
        if (Input::PointerWentDown() && GetNode().Name() == "poll") Note("saw it");
    }

private:
    void Note(const std::string& what) const { heard.push_back(GetNode().Name() + " " + what); }
};

class InputTest : public ScreenTest {
protected:
    Node& AddListener(std::string name, Vec2 position) {
        Node& node = Root().AddChild(std::move(name)).SetAnchoredPosition(position);
        node.Add<Listener>();
        // The area that is hit is a child while the listener sits on its parent, so events have to
        // find their way up the tree.
        node.AddChild("Face").Stretch().Add<HitArea>();
        return node;
    }

    static std::string Heard() { return Join(std::exchange(heard, {}), ", "); }

    static std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> phases;
        for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
        return phases;
    }
};

TEST_F(InputTest, TheTopmostGraphicTakesATapBeforeThePerFrameStep) {
    AddListener("under", {0, 0});
    Tap(AddListener("poll", {0, 0}));
    // The handler for the press runs before the frame step that polls for it, and the node under
    // the topmost one hears nothing.
    EXPECT_EQ(Heard(), "poll enter, poll down, poll saw it, poll up, poll click, poll exit");
}

TEST_F(InputTest, APressThatEndsElsewhereIsNoClick) {
    Drag({CenterOf(AddListener("a", {0, 0})), CenterOf(AddListener("b", {300, 0}))});
    // The release goes to the node that was pressed, although the pointer is over the other one by
    // then.
    EXPECT_EQ(Heard(), "a enter, a down, a exit, b enter, a up, b exit");
}

TEST_F(InputTest, HitsFollowARotatedRectangle) {
    const Vec2 center = CenterOf(AddListener("bar", {0, 0}).SetSize({600, 40}).SetRotation(45));
    // Turned by 45 degrees, this point is 141 along the bar and 141 across it, far beyond the half
    // height of 20. Without the rotation it would be a hit. The second point is 212 along and 0
    // across, within the half length of 300.
    hand.Tap(center + Vec2(200, 0));
    EXPECT_EQ(Heard(), "");
    hand.Tap(center + Vec2(150, 150));
    EXPECT_THAT(Heard(), testing::HasSubstr("bar click"));
}

TEST_F(InputTest, CancellingReleasesThePointerWithoutAClick) {
    hand.Press(CenterOf(AddListener("a", {0, 0})));
    Input::CancelTouches();
    RunFrames();
    EXPECT_TRUE(Input::PointerWentUp());
    hand.Release();
    // Cancelling has already ended the press, so lifting the finger later must not report a second
    // release.
    EXPECT_FALSE(Input::PointerWentUp());
    EXPECT_EQ(Heard(), "a enter, a down, a up, a exit");
}

TEST_F(InputTest, ANodeMayGoInTheMiddleOfAPress) {
    Node& node = AddListener("a", {0, 0});
    hand.Press(CenterOf(node));
    node.Destroy();
    RunFrames();
    hand.Release();
    // A destroyed node hears neither the release nor a click.
    EXPECT_EQ(Heard(), "a enter, a down");
}

TEST_F(InputTest, AGestureQuickerThanAFrameLosesNothing) {
    // All five events wait before the first frame runs. A frame takes no more than one press or
    // release, so the second press is held back until the third frame.
    for (const FingerEvent event :
         {FingerEvent{Down, 0, {1, 1}}, {Move, 0, {5, 1}}, {Move, 0, {5, 9}}, {Up, 0, {7, 9}}, {Down, 0, {20, 20}}}) {
        Input::Post(event);
    }
    const auto path = [] { return std::vector(Input::PointerPath().begin(), Input::PointerPath().end()); };

    RunFrames();
    EXPECT_TRUE(Input::PointerWentDown());
    EXPECT_THAT(path(), ElementsAre(Vec2(1, 1)));
    RunFrames();
    EXPECT_TRUE(Input::PointerWentUp());
    // The path starts where the frame before left the pointer and keeps every point between, so
    // that a fast stroke can be followed without gaps.
    EXPECT_THAT(path(), ElementsAre(Vec2(1, 1), Vec2(5, 1), Vec2(5, 9), Vec2(7, 9)));
    RunFrames();
    EXPECT_TRUE(Input::PointerWentDown());
    EXPECT_THAT(path(), ElementsAre(Vec2(20, 20)));
}

TEST_F(InputTest, ASecondFingerIsListedButNeverBecomesThePointer) {
    using enum TouchPhase;
    const Vec2 button = CenterOf(AddListener("a", {0, 0}));
    hand.Press({10, 10});
    Input::Post(FingerEvent{Down, 1, button});
    RunFrames();
    EXPECT_THAT(Phases(), ElementsAre(Stationary, Began));

    Input::Post(FingerEvent{Move, 1, button + Vec2(3, 0)});
    hand.Release();
    // The first finger lifts while the second is still down. The second must not take over as the
    // pointer, so its own release below changes neither the position nor the pointer state.
    EXPECT_THAT(Phases(), ElementsAre(Ended, Moved));
    EXPECT_EQ(Input::Touches()[1].movement, Vec2(3, 0));

    Input::Post(FingerEvent{Up, 1, button});
    RunFrames();
    EXPECT_FALSE(Input::PointerWentUp());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
    RunFrames();
    // An ended touch is listed for one frame and is gone in the next.
    EXPECT_THAT(Phases(), IsEmpty());
    // The button was touched by the second finger alone, which calls no handlers.
    EXPECT_EQ(Heard(), "");
}

}  // namespace
}  // namespace corvel
