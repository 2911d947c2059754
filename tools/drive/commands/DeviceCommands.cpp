#include <limits>

#include "engine/device/Settings.h"
#include "engine/draw/Screen.h"
#include "platform/Files.h"
#include "tools/drive/Driver.h"
#include "tools/drive/commands/Commands.h"

namespace corvel::drive {
namespace {

Json::Object Pause(Driver& driver, Arguments& arguments) {
    arguments.End();
    driver.Game().Handle(WindowChange::FocusLost);
    driver.Game().Handle(WindowChange::Minimised);
    return {};
}

Json::Object Resume(Driver& driver, Arguments& arguments) {
    arguments.End();
    driver.Game().Handle(WindowChange::Restored);
    driver.Game().Handle(WindowChange::FocusGained);
    driver.RunFrame();
    return {};
}

Json::Object Resize(Driver& driver, Arguments& arguments) {
    const auto width = static_cast<int>(arguments.Number("W", 1, Flags::largestSide));
    const auto height = static_cast<int>(arguments.Number("H", 1, Flags::largestSide));
    arguments.End();
    Screen::SetSize(Vec2(width, height));
    driver.Game().Handle(WindowChange::Resized);
    driver.RunFrame();
    return {};
}

Json::Object Set(Driver& /*driver*/, Arguments& arguments) {
    const std::string key = arguments.Word("KEY");
    Settings::Set(key, ParseSettingValue(arguments.Rest("JSON")));
    return {};
}

/// The disk's steps since the start, and the first of them that fails as it would if the game had been killed there.
struct Disk {
    long steps = 0;
    long stop = std::numeric_limits<long>::max();
};

Disk disk;

Json::Object DiskSteps(Driver& /*driver*/, Arguments& arguments) {
    if (!arguments.IsEmpty()) disk.stop = static_cast<long>(arguments.Number("STOP", 0, 1e15));
    arguments.End();
    return {{"steps", disk.steps}};
}

Json::Object Quit(Driver& driver, Arguments& arguments) {
    arguments.End();
    driver.Game().Handle(WindowChange::CloseRequested);
    return {};
}

}  // namespace

void AddDeviceCommands(Driver& driver) {
    driver.Add("pause", Pause);
    driver.Add("resume", Resume);
    driver.Add("resize", Resize);
    driver.Add("set", Set);
    driver.Add("quit", Quit);
    driver.Add("files", DiskSteps);

    // A killed game reads nothing either, but what it would have read makes no difference to the disk.
    Files::Intercept([](FileOperation operation, const Files::Path& path) {
        if (disk.steps++ >= disk.stop && operation != FileOperation::Read)
            throw FileError("the game was killed before it could change " + path.string());
    });
}

}  // namespace corvel::drive
