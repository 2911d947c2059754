#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/util/Singleton.h"
#include "game/game_flow/ports/RatePort.h"
#include "services/rate/RateSettings.h"
#include "ui/popups/PopUpPreset.h"

namespace corvel {

/// Asks for a rating at the start of the listed levels, once in each, until the player says yes or no.
class RateManager_Template : public SingletonNonPersistant<RateManager_Template>, public RatePort {
public:
    static constexpr const char* prefsPathFromResources = "RateSettings";

    /// Without settings it never asks.
    virtual void Initialize(std::shared_ptr<RateSettings> asset);

    /// Without `ShowPopUp`, while the player may still be asked, it only tells whether the level is listed and
    /// `callback` does not run.
    bool CheckRatePopup(bool ShowPopUp, Action callback) override;

    virtual std::vector<int> LevelsToShowRatePopUp() const;
    virtual std::string FirstPopUp_PresetAlias() const { return settings ? settings->PopUpPreset_first : ""; }
    virtual std::string SecondPopUp_PresetAlias_Android() const {
        return settings ? settings->PopUpPreset_second_Android : "";
    }
    virtual std::string SecondPopUp_PresetAlias_IOS() const { return settings ? settings->PopUpPreset_second_IOS : ""; }

protected:
    /// No level is in progress. The next three are used only while one is.
    virtual bool NewSession() const = 0;
    virtual int CurrentLevelID() const = 0;
    virtual bool RatePopUpOnThisLevel() const = 0;
    virtual void SetRatePopUpOnThisLevel(bool shown) = 0;
    /// The player has said yes or no.
    virtual bool RatePopUpSeen() const = 0;
    virtual void SetRatePopUpSeen(bool answered) = 0;

private:
    bool IsLevelListed() const;
    void TakeAnswer(PopUpResponse answer);

    std::shared_ptr<RateSettings> settings;
};

}  // namespace corvel
