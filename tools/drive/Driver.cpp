/*
 * Runs the game frame by frame on behalf of text commands. Execute splits a line, looks its first
 * word up in `commands` and turns the result or exception into JSON. Commands call back into the
 * driver to use the hand or let time pass, and both come down to Application::Tick with a fixed
 * step, so game time does not depend on how fast the machine is.
 */
#include "tools/drive/Driver.h"

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Time.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "engine/draw/Display.h"
#include "engine/draw/Screen.h"
#include "sdk/Calls.h"
#include "tools/drive/commands/Commands.h"

namespace corvel::drive {
namespace {

constexpr glm::ivec2 defaultSize{540, 960};

// A seed given in the flags wins. Otherwise it is 1, so that runs without one start alike.
Flags WithFixedSeed(Flags flags) {
    flags.seed = flags.seed.value_or(1);
    return flags;
}

long FramesIn(double seconds) {
    return std::lround(seconds * Time::framesPerSecond);
}

}  // namespace

Driver::Driver(const Flags& flags) : game(WithFixedSeed(flags)), hand([this] { RunFrame(); }) {
    AddDeviceCommands(*this);
    AddHandCommands(*this);
    AddSightCommands(*this);
    AddReportCommands(*this);
    AddPlayCommands(*this);
    AddWaitCommands(*this);

    // The log, the screen size and the simulated device are in place before Start, so the game's
    // first steps already meet them.
    sdk::Calls::RecordLog();
    Screen::SetSize(flags.size.value_or(defaultSize));
    Device::Simulate();
    timing = Settings::Flag("drive.measure", true);
    Display::SetMeasuring(timing);
    game.Start();
    RunFrame();
}

// The body runs before the members are destroyed, so the display closes while `game` still exists.
Driver::~Driver() {
    Display::Close();
}

Json Driver::Execute(std::string_view line) {
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word("the command");
        const auto command = commands.find(name);
        if (command == commands.end()) throw std::invalid_argument(fmt::format("there is no command '{}'", name));

        Json answer = command->second(*this, arguments);
        // A command with nothing to report still gets a member, so success is never an empty
        // object.
        if (answer.AsObject().empty()) answer.Set("ok", true);
        if (game.HasQuit()) answer.Set("quit", true);
        return answer;
    } catch (const std::exception& error) {
        return Json::Object{{"error", error.what()}};
    }
}

void Driver::Add(std::string name, Command command) {
    commands[std::move(name)] = std::move(command);
}

Hand& Driver::PlayerHand() {
    if (game.HasQuit()) throw std::runtime_error("the game has quit");
    if (game.IsPaused()) throw std::runtime_error("the game is paused");
    return hand;
}

void Driver::RunFrame() {
    // Read before the tick, which may itself pause or quit the game: the frame in which that
    // happens is still timed.
    const bool runs = !game.IsPaused() && !game.HasQuit();
    const auto start = std::chrono::steady_clock::now();
    game.Tick(1.0 / Time::framesPerSecond);
    const std::chrono::duration<float, std::milli> taken = std::chrono::steady_clock::now() - start;
    if (runs && timing) frameTimes.push_back(taken.count());
}

void Driver::Wait(double seconds) {
    // A paused game gets the whole time in a single tick instead of frame by frame.
    if (game.IsPaused()) {
        game.Tick(seconds);
        return;
    }
    for (long frame = FramesIn(seconds); frame > 0 && !game.HasQuit(); --frame) RunFrame();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    constexpr double step = 0.1;
    // The condition is tested before the time left, so one that already holds costs no frame, and
    // it gets a last test after the final step. The wait goes in whole steps and may overrun
    // `seconds` by part of one.
    for (long framesLeft = FramesIn(seconds); !condition(); framesLeft -= FramesIn(step)) {
        if (framesLeft <= 0 || game.HasQuit()) return false;
        Wait(step);
    }
    return true;
}

std::vector<float> Driver::TakeFrameTimes() {
    timing = true;
    return std::exchange(frameTimes, {});
}

}  // namespace corvel::drive
