#pragma once

#include <string>
#include <vector>

#include "core/localization/LanguageId.h"
#include "game/game_flow/menu/MenuController_Template.h"

namespace corvel {

class DropDown;

/// Corvel's menu.
class MenuController : public MenuController_Template {
public:
    Ref<Node> NewProfilePanel;
    Ref<DropDown> LevelsDropDown;
    Ref<Node> LevelsDropDownPanel;
    /// May be empty.
    Ref<Node> GoToMapButton;
    /// Hidden in the first frame; the testers' tools show it again.
    Ref<Node> AdManagerTesterButton;
    /// The level id of each of the selector's options.
    std::vector<int> InternalDropDownList;
    /// The profile was new when the menu was entered.
    bool FirstTimeGame = false;

    /// Ignores its argument for the level that the selector shows.
    void PlayButtonClicked(int level_index) override;

    /// Closes the cookie banner and opens a feature screen.
    void ShowScreen(const std::string& alias);
    void ShowQuestUI();
    void ShowRouletteUI();
    void ShowMarketUI();
    void ShowSettings();
    void ShowAchivementsUI() { CloseCookieBanner(); }
    void ShowLeaderboardsUI() { CloseCookieBanner(); }

    void ShowNewProfile(const Profile& /*profile*/) override { NewProfilePanel->SetActive(true); }
    void CloseShowNewProfile() { NewProfilePanel->SetActive(false); }

    void ButtonTest1();
    void ButtonTest2();
    void ButtonTest3();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void FillLevelSelector(LanguageId language = LanguageId::Unknown);
    bool OffersMap() const;
};

}  // namespace corvel
