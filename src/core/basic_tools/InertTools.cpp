/*
 * Implements a frame-rate label that hides its node and a component that removes all of its kind.
 */
#include "core/basic_tools/InertTools.h"

#include <fmt/format.h>

#include "engine/base/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/text/Text.h"

namespace corvel {

Task fps::ShowFrameRate() {
    while (true) {
        // A frame of 0.02 seconds reads 50.00; a delta of zero can't be divided by, so the old
        // text stays.
        if (Time::RealDelta() > 0) texto->SetText(fmt::format("{:.2f}", 1 / Time::RealDelta()));
        co_await RealSeconds(1);
    }
}

void fps::OnCreate() {
    GetNode().SetActive(false);
}

void SettingsLoader::OnFirstFrame() {
    for (SettingsLoader* loader : Scenes::FindAll<SettingsLoader>()) loader->Destroy();
}

}  // namespace corvel
