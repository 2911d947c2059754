/*
 * Makes the one manager on first request, on a kept node and with settings from the resources, and
 * maps the rank to an entry of those settings.
 */
#include "ui/background/BackgroundCanvasManager.h"

#include "engine/json/Members.h"
#include "ui/FlowPort.h"

namespace corvel {

Ref<BackgroundCanvasManager> BackgroundCanvasManager::i() {
    if (ApplicationIsQuitting) return nullptr;
    if (!HasInstance::i()) {
        auto& manager = Scenes::Kept().AddChild("_BACMANAGER").Add<BackgroundCanvasManager>();
        manager.BecomeInstance();
        manager.Initialize(Resources::Load<BackgroundCanvasSettings>(prefsPathFromResources));
    }
    return Registered();
}

void BackgroundCanvasManager::Initialize(std::shared_ptr<const BackgroundCanvasSettings> obj) {
    KeepFirstInstance();
    Scenes::KeepAcrossScenes(GetNode());
    settings = std::move(obj);
}

const Background_Item& BackgroundCanvasManager::CurrentItem() const {
    static const Background_Item none;
    if (!settings || settings->backgrounds.empty()) return none;
    // Rank 1 is turn 0. With three backgrounds, rank 4 is turn 3 and wraps to the first. The floor
    // of 0 matters, since a negative turn would become a huge index when cast.
    const int turn = std::max(FlowPort::Current().CurrentRank() + cheat - 1, 0);
    return settings->backgrounds[static_cast<size_t>(turn) % settings->backgrounds.size()];
}

}  // namespace corvel
