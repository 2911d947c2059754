/*
 * Gives popup tests one object in place of the game flow and both ports. Constructing it is enough
 * to install it; afterwards a test reads the plain fields for settings and the list of short
 * phrases for actions.
 */
#pragma once

#include <string>
#include <vector>

#include "tests/support/FakeGameFlow.h"
#include "ui/FlowPort.h"
#include "ui/ServicesPort.h"

namespace corvel {

/// Stands in for all that popups call above them, and notes in order what is more than a change of a setting.
class FakePorts : public FakeGameFlow, public FlowPort, public ServicesPort {
public:
    std::vector<std::string> calls;
    bool notifications = true;

    FakePorts() {
        // More than one base has an Install, so each call must name its class.
        FlowPort::Install(*this);
        ServicesPort::Install(*this);
    }

    void SetMasterSoundVolume(float volume) override { soundVolume = volume; }
    void SetMasterMusicVolume(float volume) override { musicVolume = volume; }
    bool UseNotifications() const override { return notifications; }
    void SetUseNotifications(bool use) override { notifications = use; }

    // The entry holds the language at the time of the call, which shows whether a change was made
    // before saving.
    void SaveProfile() override { calls.push_back("save " + std::string(PrimaryCode(language))); }
    void AbandonSession() override { calls.emplace_back("abandon"); }
    void MarkWhatsNewShown() override { calls.emplace_back("news seen"); }
    void MarkWordGameModeShown() override { calls.emplace_back("mode seen"); }
    void AddCurrencyAnimated(const std::string& currency, int amount, Vec2, const std::string&, float) override {
        // Reads like "Money +25"; the position and the remaining arguments leave no trace.
        calls.push_back(currency + " +" + std::to_string(amount));
    }
    void HideBanner() override { calls.emplace_back("hide banner"); }
    void ShowBanner() override { calls.emplace_back("show banner"); }
    void AskForConsent() override { calls.emplace_back("consent"); }
    void ShareGame() override { calls.emplace_back("share"); }
};

}  // namespace corvel
