/*
 * Puts the streak within reach of the game's lower layers: it installs a port that forwards each
 * call to StreakManager, then adds the manager as a component and starts it. The bootstrap
 * callback is handed on to the manager, which calls it once the time is known and the streak has
 * been checked against it.
 */
#include "rewards/streak/StreakInitializer.h"

#include "game/game_flow/ports/StreakPort.h"
#include "rewards/streak/StreakManager.h"

namespace corvel {
namespace {

class StreakLink : public StreakPort {
public:
    int LastStreak() const override { return StreakManager::LastStreak(); }
    int CurrentStreak() const override { return StreakManager::CurrentStreak(); }
    bool HasToShowStreakPopup() const override { return StreakManager::HasToShowStreakPopup(); }
    void IncreaseCompletedStreakPopupCounter() override { StreakManager::IncreaseCompletedStreakPopupCounter(); }
    void SetStreakBoost(int minutes) override { StreakManager::SetStreakBoost(minutes); }

    std::vector<RewardData> GiveCurrentStreak(bool AdvanceStreak) override {
        // Without a schedule the manager gives no value; the port's callers get an empty list
        // instead.
        return StreakManager::GiveCurrentStreak(AdvanceStreak).value_or(StreakManager::Rewards());
    }
};

}  // namespace

StreakInitializer::StreakInitializer()
    : VortanInitializer({.vortanName = "Streak",
                         .scriptingSymbols = {"V_STR"},
                         .dependencies = {"TimeSystem", "Localization", "GameFlow: Data Load", "Remote Config"}}) {}

void StreakInitializer::Initialize(const VortanInitParameters& parameters) {
    StreakPort::InstallNew<StreakLink>();
    parameters.gameObject->Add<StreakManager>().Initialize(parameters.Callback);
}

}  // namespace corvel
