#include "engine/device/Settings.h"
#include "engine/draw/Screen.h"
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
}

}  // namespace corvel::drive
