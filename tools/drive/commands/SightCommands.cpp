#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/draw/Display.h"
#include "engine/draw/Screen.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scenes.h"
#include "platform/DeviceClock.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Sight.h"
#include "tools/drive/commands/Commands.h"

namespace corvel::drive {
namespace {

Json Described(const Seen& seen) {
    const Rect& rect = seen.rect;
    const Json::Array box{std::lround(rect.min.x), std::lround(Screen::Size().y - rect.max.y),
                          std::lround(rect.Width()), std::lround(rect.Height())};
    return Json::Object{{"name", seen.name}, {"text", seen.text}, {"rect", box}};
}

Json::Object Look(Driver& /*driver*/, Arguments& arguments) {
    arguments.End();
    Json::Array popups;
    Json::Array texts;
    Json::Array targets;
    for (const std::string& name : OpenPopups()) popups.emplace_back(name);
    for (const Seen& text : VisibleTexts()) texts.push_back(Described(text));
    for (const Seen& target : VisibleTargets()) targets.emplace_back(Described(target)).Set("enabled", target.enabled);
    return {{"scene", Scenes::ActiveName()},
            {"time", DeviceClock::TrueUtcNow().ToIso()},
            {"popups", popups},
            {"texts", texts},
            {"targets", targets}};
}

Json::Object Shot(Driver& /*driver*/, Arguments& arguments) {
    const std::string file = arguments.Rest("FILE");
    Layout::Flush();
    if (!Display::Capture().SavePng(file)) throw std::runtime_error(fmt::format("{} could not be written", file));
    return {};
}

}  // namespace

void AddSightCommands(Driver& driver) {
    driver.Add("look", Look);
    driver.Add("shot", Shot);
}

}  // namespace corvel::drive
