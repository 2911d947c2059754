/*
 * Supplies the rating prompt with its state: the level and its flag from the current session, the
 * player's answer from the profile. It also adds the manager at startup and loads its settings.
 */
#include "services/rate/RateManager.h"

#include "game/game_flow/GameFlow_Template.h"
#include "game/profile/Profile.h"
#include "game/session/LevelSession.h"

namespace corvel {
namespace {

LevelSession* Session() {
    const Ref<GameFlow_Template> flow = GameFlow_Template::i();
    return flow ? flow->CurrentSession.get() : nullptr;
}

}  // namespace

bool RateManager::NewSession() const {
    // Having no session counts as a new one, which stops CheckRatePopup before it calls the
    // functions below that need a session.
    return !Session() || Session()->NewSession;
}

int RateManager::CurrentLevelID() const {
    return Session()->Parameters().ID;
}

bool RateManager::RatePopUpOnThisLevel() const {
    return Session()->RatePopUpOnThisLevel;
}

void RateManager::SetRatePopUpOnThisLevel(bool shown) {
    Session()->RatePopUpOnThisLevel = shown;
}

bool RateManager::RatePopUpSeen() const {
    return Profile::instance() && Profile::instance()->RatePopUpSeen;
}

void RateManager::SetRatePopUpSeen(bool answered) {
    // Changes the profile in memory without saving it; with no profile the answer is not kept.
    if (const auto profile = Profile::instance()) profile->RatePopUpSeen = answered;
}

void RateInitializer::Initialize(const VortanInitParameters& parameters) {
    auto& manager = parameters.gameObject->Add<RateManager>();
    parameters.LoadThenReport<RateSettings>(RateManager::prefsPathFromResources,
                                            Bind(&manager, &RateManager::Initialize));
}

}  // namespace corvel
