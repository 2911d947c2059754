/*
 * Makes the driver's hand available as text commands. Each handler reads its arguments from left
 * to right, turns them into screen points and performs one gesture, which runs the frames it needs
 * before the handler returns. A target can be given by name, which Sight resolves to a point, or
 * as a pair of numbers. Handlers return an empty object, which the driver answers with "ok".
 */
#include <vector>

#include "engine/draw/Screen.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Sight.h"
#include "tools/drive/commands/Commands.h"

namespace corvel::drive {
namespace {

// The range reaches beyond the screen on both sides, so a gesture may start or end outside it.
float Pixels(Arguments& arguments, std::string_view what) {
    return static_cast<float>(arguments.Number(what, -Flags::largestSide, 2 * Flags::largestSide));
}

/// Commands count from the top left, as screenshots do.
Vec2 Point(Arguments& arguments) {
    // X is taken off the line before Y. On a screen 960 high, a Y of 100 becomes 860 from the
    // bottom.
    const float x = Pixels(arguments, "X");
    return {x, Screen::Size().y - Pixels(arguments, "Y")};
}

Vec2 PointOrName(Arguments& arguments) {
    // A name may contain blanks, so it takes the whole rest. Several words that are all numbers
    // count as coordinates, and a third number is refused by End.
    if (!arguments.AreNumbers()) return TapPointOf(arguments.Rest("NAME or X Y"));
    const Vec2 point = Point(arguments);
    arguments.End();
    return point;
}

Json::Object Tap(Driver& driver, Arguments& arguments) {
    // PlayerHand is evaluated before the argument, so a paused or quit game is reported ahead of a
    // bad name.
    driver.PlayerHand().Tap(PointOrName(arguments));
    return {};
}

Json::Object Drag(Driver& driver, Arguments& arguments) {
    // Reads at least two points, then goes on to the end of the line. An odd count of numbers
    // throws for the missing Y before the hand has moved.
    std::vector<Vec2> points;
    while (points.size() < 2 || !arguments.IsEmpty()) points.push_back(Point(arguments));
    driver.PlayerHand().Drag(points);
    return {};
}

Json::Object Press(Driver& driver, Arguments& arguments) {
    // The finger stays down after the command, so that others can run before "release".
    driver.PlayerHand().Press(PointOrName(arguments));
    return {};
}

Json::Object Move(Driver& driver, Arguments& arguments) {
    driver.PlayerHand().MoveTo(PointOrName(arguments));
    return {};
}

Json::Object Release(Driver& driver, Arguments& arguments) {
    arguments.End();
    driver.PlayerHand().Release();
    return {};
}

Json::Object Pinch(Driver& driver, Arguments& arguments) {
    const Vec2 center = Point(arguments);
    // FROM and TO are distances between the fingers, so they are not flipped as Y is.
    const float from = Pixels(arguments, "FROM");
    const float to = Pixels(arguments, "TO");
    arguments.End();
    driver.PlayerHand().Pinch(center, from, to);
    return {};
}

Json::Object Wheel(Driver& driver, Arguments& arguments) {
    const Vec2 point = Point(arguments);
    const auto notches = static_cast<float>(arguments.Number("NOTCHES", -1000, 1000));
    arguments.End();
    driver.PlayerHand().TurnWheel(point, notches);
    return {};
}

Json::Object Back(Driver& driver, Arguments& arguments) {
    arguments.End();
    driver.PlayerHand().PressKey(Key::Back);
    return {};
}

Json::Object Type(Driver& driver, Arguments& arguments) {
    // Takes the whole rest, so nothing is left for End to check, and a missing text throws.
    driver.PlayerHand().Type(arguments.Rest("TEXT"));
    return {};
}

}  // namespace

void AddHandCommands(Driver& driver) {
    driver.Add("tap", Tap);
    driver.Add("drag", Drag);
    driver.Add("press", Press);
    driver.Add("move", Move);
    driver.Add("release", Release);
    driver.Add("pinch", Pinch);
    driver.Add("wheel", Wheel);
    driver.Add("back", Back);
    driver.Add("type", Type);
}

}  // namespace corvel::drive
