/*
 * Checks how finger strokes become touch, drag, hold and swipe events. Listeners write each event
 * as a word, some with a rounded horizontal distance or velocity, into one list. Stroke plays a
 * straight horizontal movement over a number of frames and returns the list as one string, so a
 * comparison covers order, count and values together.
 */
#include <fmt/format.h>

#include "engine/device/Settings.h"
#include "engine/input/Input.h"
#include "platform/Strings.h"
#include "tests/support/ScreenTest.h"
#include "ui/input/TouchManager.h"

namespace corvel {
namespace {

constexpr Vec2 start{500, 900};
constexpr float centimetre = 100;

class TouchManagerTest : public ScreenTest {
protected:
    TouchManagerTest() {
        // 254 dots per inch divided by 2.54 cm per inch make exactly 100 pixels per centimetre,
        // which the constant above relies on.
        Settings::Set("device.dpi", 254);
        manager = Root().Add<TouchManager>();
        TouchManager::OnTouch.Add(&*manager, [this](Vec2, SimpleTouchType type) {
            heard.emplace_back(type == SimpleTouchType::TouchBegin ? "begin" : "end");
        });
        TouchManager::OnDrag.Add(&*manager, [this](Vec2 position, Vec2 from, DragType type) {
            // Indexed by the number behind DragType, so the names must keep the order of that
            // enum.
            constexpr std::array names{"drag", "drag-begin", "drag-end"};
            heard.push_back(fmt::format("{}({:.0f})", names.at(static_cast<size_t>(type)), position.x - from.x));
        });
        TouchManager::OnHold.Add(&*manager, [this](Vec2) { heard.emplace_back("hold"); });
        TouchManager::OnSwipeDetected.Add(&*manager, [this](Swipe direction, Vec2 velocity) {
            heard.push_back(fmt::format("{}({:.0f})", NameOf(direction), velocity.x));
        });
    }

    // Empties the list as it reads it, so each check sees only what came since the last one.
    std::string Heard() { return Join(std::exchange(heard, {}), " "); }

    std::string Stroke(float centimetres, int frames) {
        hand.Drag(std::array{start, start + Vec2(centimetres * centimetre, 0)}, frames);
        RunFrames();
        return Heard();
    }

    Ref<TouchManager> manager;
    std::vector<std::string> heard;
};

TEST_F(TouchManagerTest, AFlickOfThreeCentimetresIsASwipeWhoseVelocityIsWayTimesDuration) {
    // The way of -300 pixels times 0.1 s gives -30. A stroke of 290 pixels is too short to count.
    EXPECT_EQ(Stroke(-3, 5), "begin end Left(-30)");
    EXPECT_FALSE(TouchManager::IsSwiping());
    EXPECT_EQ(Stroke(-2.9F, 5), "begin end");
}

TEST_F(TouchManagerTest, TheTenthMovementFrameDecidesBetweenSwipeAndDrag) {
    using enum TouchManagerMode;
    // At 1.1 cm over 11 frames the finger moves 10 pixels a frame, so the tenth frame finds 100
    // pixels, too few for a swipe, and a drag begins. At 6.6 cm it finds 600, and the drag is held
    // back unless CancelDragAfterSwipe is off. At 60 frames a second the velocity is 600 * 10 / 60
    // = 100. OnlySwipe reports at 300 pixels, reached in frame 15: 300 * 15 / 60 = 75.
    const struct {
        TouchManagerMode mode;
        bool continuous;
        bool cancelDrag;
        float centimetres;
        int frames;
        const char* expected;
    } cases[] = {
        {SwipeNDrag, false, true, 1.1F, 11, "begin drag-begin(100) drag(110) end drag-end(110)"},
        {SwipeNDrag, false, true, 6.6F, 11, "begin end"},
        {SwipeNDrag, true, true, 6.6F, 11, "begin Right(100) end"},
        {SwipeNDrag, true, false, 6.6F, 11, "begin Right(100) drag-begin(600) drag(660) end drag-end(660)"},
        {OnlySwipe, false, true, 4, 20, "begin end"},
        {OnlySwipe, true, true, 4, 20, "begin Right(75) end"},
        {OnlyDrag, false, true, 4, 2, "begin drag-begin(200) drag(400) end drag-end(400)"},
    };
    for (const auto& [mode, continuous, cancelDrag, centimetres, frames, expected] : cases) {
        manager->Mode = mode;
        manager->ContinuousSwipeCheck = continuous;
        manager->CancelDragAfterSwipe = cancelDrag;
        EXPECT_EQ(Stroke(centimetres, frames), expected);
    }
}

TEST_F(TouchManagerTest, ARestingFingerIsOneHoldAndACancelledDragEndsWithoutATouchEnd) {
    hand.Press(start);
    RunSeconds(0.9);
    EXPECT_EQ(Heard(), "begin");
    // The finger rests on for two more seconds to show that the hold is not repeated.
    RunSeconds(2);
    EXPECT_EQ(Heard(), "hold");

    // The finger is still down from the hold, so the drag starts without a new touch.
    manager->Mode = TouchManagerMode::OnlyDrag;
    hand.MoveTo(start + Vec2(50, 0), 1);
    Input::CancelTouches();
    RunFrames(2);
    EXPECT_EQ(Heard(), "drag-begin(50) drag-end(50)");
}

TEST_F(TouchManagerTest, DirectionsAreClassifiedByTheChosenSet) {
    using enum TouchDirectionsForSwipe;
    // With four directions the vertical ones are wider: 25 degrees is still Right, 35 is already
    // Up, and an exact diagonal counts as vertical. The horizontal and vertical sets look only at
    // the sign of their own axis, so (-1, 50) is Left and (0, 5) is None.
    const std::tuple<TouchDirectionsForSwipe, Vec2, Swipe> cases[] = {
        {fourDirections, Direction(35), Swipe::Up},     {fourDirections, Direction(25), Swipe::Right},
        {fourDirections, {-1, -1}, Swipe::Down},        {eightDirections, {1, 1}, Swipe::UpRight},
        {eightDirections, Direction(200), Swipe::Left}, {eightDirections, Direction(210), Swipe::DownLeft},
        {horizontalDirections, {0, 5}, Swipe::None},    {horizontalDirections, {-1, 50}, Swipe::Left},
        {verticalDirections, {50, -1}, Swipe::Down},    {fourDirections, {0, 0}, Swipe::None},
    };
    for (const auto& [set, delta, expected] : cases) {
        manager->touchDirectionsForSwipe = set;
        EXPECT_EQ(NameOf(manager->GetSwipeDirByTouch(delta)), NameOf(expected)) << delta.x << ", " << delta.y;
    }
}

TEST_F(TouchManagerTest, ASecondManagerRemovesItself) {
    const Ref<TouchManager> second = Root().Add<TouchManager>();
    // Stroke also runs the frames in which the second manager disappears. If both listened on, the
    // words would come twice.
    EXPECT_EQ(Stroke(0, 1), "begin end");
    EXPECT_FALSE(second);
    EXPECT_EQ(manager, TouchManager::i());
}

}  // namespace
}  // namespace corvel
