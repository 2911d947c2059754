#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/Application.h"
#include "engine/json/Json.h"
#include "tools/drive/Arguments.h"
#include "tools/drive/Hand.h"

namespace corvel::drive {

/// The real game without a window, on a virtual clock, worked by commands. docs/testing.md lists them.
class Driver {
public:
    /// Gives the members of its answer, if it has any, and throws if it cannot be carried out.
    using Command = std::function<Json::Object(Driver&, Arguments&)>;

    /// Starts the game and runs its first frame.
    explicit Driver(const Flags& flags);
    ~Driver();

    /// Answers with an object, which has the member "error" if the command could not be carried out.
    Json Execute(std::string_view line);

    // What the commands are made of.

    void Add(std::string name, Command command);

    Application& Game() { return game; }
    /// Throws while the game is paused, and once it has quit.
    Hand& PlayerHand();

    /// While the game is paused, only the time passes.
    void RunFrame();
    void Wait(double seconds);
    /// Runs frames until `condition` holds, testing it ten times a second. False if `seconds` were not enough.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    /// How long each frame since the last call took, in milliseconds. With the setting "drive.measure" false, frames
    /// are timed only from the first call on.
    std::vector<float> TakeFrameTimes();

private:
    Application game;
    Hand hand;
    std::map<std::string, Command> commands;
    std::vector<float> frameTimes;
    bool timing = true;
};

}  // namespace corvel::drive
