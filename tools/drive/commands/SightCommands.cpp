/*
 * Tells what a player would see and hear at this moment. "look" lists the scene, popups, texts and
 * targets, "pictures" the visible pictures, "listen" the clips on busy sound channels, and "shot"
 * writes the screen to a PNG file. Described gives all the seen things the same rect, so places
 * can be compared between answers.
 */
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "core/sound/SoundSystem.h"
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
    // The box is left, top, width and height, with y counted down from the top of the screen,
    // while the rect's y grows upwards. On a screen 1000 high, a rect from y 700 to 900 gets top
    // 1000 - 900 = 100 and height 200.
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
    for (const Seen& target : VisibleTargets()) {
        Json& described = targets.emplace_back(Described(target));
        described.Set("enabled", target.enabled);
        // The key is left out for a target without a picture, so a reader must not count on it.
        if (!target.picture.empty()) described.Set("picture", target.picture);
    }
    return {{"scene", Scenes::ActiveName()},
            {"time", DeviceClock::TrueUtcNow().ToIso()},
            {"popups", popups},
            {"texts", texts},
            {"targets", targets}};
}

Json::Object Pictures(Driver& /*driver*/, Arguments& arguments) {
    arguments.End();
    Json::Array pictures;
    for (const Seen& seen : VisiblePictures()) {
        pictures.emplace_back(
            Json::Object{{"picture", seen.picture}, {"path", seen.node->Path()}, {"rect", Described(seen)["rect"]}});
    }
    return {{"pictures", pictures}};
}

Json::Object Listen(Driver& /*driver*/, Arguments& arguments) {
    arguments.End();
    Json::Array sounds;
    if (const auto system = SoundSystem::i()) {
        for (const Ref<SoundSource>& channel : system->sources) {
            // InUse is asked first, and the clip is looked at only for a channel that passes. A
            // clip that plays on two channels is listed twice.
            if (channel->InUse()) sounds.emplace_back(channel->LastClipPlayed->Alias);
        }
    }
    return {{"sounds", sounds}};
}

Json::Object Shot(Driver& /*driver*/, Arguments& arguments) {
    const std::string file = arguments.Rest("FILE");
    // Layout that is still pending is settled first, so that the capture shows nodes where they
    // belong.
    Layout::Flush();
    if (!Display::Capture().SavePng(file)) throw std::runtime_error(fmt::format("{} could not be written", file));
    return {};
}

}  // namespace

void AddSightCommands(Driver& driver) {
    driver.Add("look", Look);
    driver.Add("pictures", Pictures);
    driver.Add("listen", Listen);
    driver.Add("shot", Shot);
}

}  // namespace corvel::drive
