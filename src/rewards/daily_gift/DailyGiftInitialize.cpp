/*
 * Starts the daily gift: it installs the port that tells other code whether a gift is ready, then
 * adds the manager, initialises it and reports back.
 */
#include "rewards/daily_gift/DailyGiftInitialize.h"

#include "game/game_flow/ports/DailyGiftPort.h"
#include "rewards/daily_gift/DailyGiftManager.h"

namespace corvel {
namespace {

class DailyGiftLink : public DailyGiftPort {
public:
    bool isGiftReady() override {
        // Looked up at each call, so the port can be installed before the manager exists and
        // answers false until then.
        const auto manager = DailyGiftManager::i();
        return manager && manager->isGiftReady();
    }
};

}  // namespace

DailyGiftInitialize::DailyGiftInitialize()
    : VortanInitializer({.vortanName = "DailyGift",
                         .required = true,
                         .scriptingSymbols = {"V_DAY"},
                         .dependencies = {"TimeSystem", "Localization", "PopUps", "GameFlow: Data Load"}}) {}

void DailyGiftInitialize::Initialize(const VortanInitParameters& parameters) {
    DailyGiftPort::InstallNew<DailyGiftLink>();
    parameters.gameObject->Add<DailyGiftManager>().Initialize();
    Call(parameters.Callback);
}

}  // namespace corvel
