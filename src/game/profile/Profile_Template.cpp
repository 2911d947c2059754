/*
 * Supplies the basics shared by level games: access to the behaviour settings, the record of
 * completed tutorials, and the description and repair of the saved fields. The repair after a load
 * clamps counts and balances, so later code can add to them without overflowing.
 */
#include "game/profile/Profile_Template.h"

#include <algorithm>

#include "core/util/Trace.h"
#include "game/game_flow/GameBehaviour.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/profile/Profile.h"
#include "game/profile/SavedCount.h"

namespace corvel {

Profile_Template::Profile_Template(int version) : VersionCode(version) {}

const GameBehaviour& Profile_Template::Behaviour() {
    // Static because a reference into it is returned, which would dangle if the reader were a
    // local.
    static const GameBehaviourReader withoutFlow;
    const auto flow = GameFlow_Template::i();
    return flow ? flow->Behaviour() : withoutFlow.Behaviour();
}

bool Profile_Template::IsTutorialCompleted(const std::string& alias) const {
    return std::ranges::find(tutorialsCompleted, alias) != tutorialsCompleted.end();
}

bool Profile_Template::CompleteTutorial(const std::string& alias) {
    // Keeps an alias from being recorded twice. The false result tells the caller that nothing new
    // happened.
    if (IsTutorialCompleted(alias)) {
        Trace::Log("This tutorial was already completed");
        return false;
    }
    tutorialsCompleted.push_back(alias);
    return true;
}

void Profile_Template::Describe(Members& m) {
    Data::Describe(m);
    m("UpdateBD", UpdateBD);
    m("VersionCode", VersionCode);
    m("NewProfile", NewProfile);
    m("ProfileName", ProfileName);
    m("Settings", Settings);
    m("_LevelHistory", levelHistory);
    m("CookiesSeen", CookiesSeen);
    m("Currency", Currency);
    m("GDPRAnswer", GDPRAnswer);
    m("RatePopUpSeen", RatePopUpSeen);
    m("_UnlockTileAnimation", unlockTileAnimation);
    m("_TutorialsCompleted", tutorialsCompleted);
    m("_AnalyticsCount", analyticsCount);
}

void Profile_Template::OnAfterDeserialize() {
    VersionCode = SavedCount(VersionCode, -1);
    // The lower bound is -1 rather than 0 because -1 means that no tile is waiting to be shown.
    unlockTileAnimation = SavedCount(unlockTileAnimation, -1);
    // The loop sees the entries as const, so each clamped count is written back through its key.
    for (const auto& [event, count] : analyticsCount) analyticsCount.At(event) = SavedCount(count);
    // Nothing in the game spends below zero, so a negative balance can only be a spoilt save.
    for (const auto& [key, amount] : Currency) Currency.At(key) = SavedCount(amount);
}

}  // namespace corvel
