/*
 * Answers the buttons around the board by opening popups, and acts on what they report when they
 * close. Closing the settings either asks for the banner or, after a change of language, sends the
 * game flow to a level again. The quest light mirrors one flag of the profile, which is read again
 * when the component is enabled, when a quest is completed and when the quests are opened.
 */
#include "game/game_flow/level/InGameUIController_Template.h"

#include "engine/scene/Scenes.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/ports/AdsPort.h"
#include "game/game_flow/ports/QuestsPort.h"
#include "game/profile/Profile.h"
#include "game/puzzle_tables/DBReader.h"
#include "ui/popups/PopUp.h"

namespace corvel {
namespace {

void ShowBanner() {
    AdsPort::Current().Banner_Show();
}

}  // namespace

void InGameUIController_Template::ShowSettings() {
    if (PopUp::IsAnyPopUpActive()) return;
    // The next level may open under the settings, with a controller of its own: the one there when they close answers.
    const SettingsPopUpAdvanceConfig options([](bool languageChanged) {
        if (auto* headsUp = Scenes::Find<InGameUIController_Template>()) headsUp->OnCloseSettingsPanel(languageChanged);
    });
    PopUp::ShowAdvancedPopUp(PopUp::SETTINGS_ADV_POPUP, options);
}

void InGameUIController_Template::OnCloseSettingsPanel(bool languageChanged) {
    if (!languageChanged) return ShowBanner();
    const auto flow = GameFlow_Template::i();
    if (!flow) return;
    Profile& profile = *flow->Profile;
    // A beaten game keeps its history and experience, and simply goes on to the next level.
    if (profile.GameBeated()) return flow->GoToGame(profile.GetNextLevel_ID(false));

    // Read before the edits below, so that the reset, the erasing and the search for levels all
    // concern the same tile.
    const int tile = profile.CurrentRank();
    profile.SetCurrentExp(0);
    // Wins on other tiles stay, so the player loses the progress of this tile alone.
    std::erase_if(profile.LevelHistory(),
                  [tile](const LevelProfile& entry) { return entry.Parameters.ParentLevel == tile; });
    profile.Save();
    const std::vector<int> levels = DBReader::GetLevelsAtTile(tile);
    // A tile with levels 21, 22 and 23 starts again at 21; one without levels leaves the choice to
    // the flow.
    flow->GoToGame(levels.empty() ? GameFlow_Template::nextLevel : levels.front());
}

void InGameUIController_Template::OpenShop() {
    if (!PopUp::IsAnyPopUpActive()) PopUp::ShowAdvancedPopUp(PopUp::MARKET_ADV_POPUP);
}

void InGameUIController_Template::OpenLevelsMenu() {
    PopUp::ShowAdvancedPopUp(PopUp::LEVELS_MENU_ADV_POPUP, LevelsMenuPopUpAdvanceConfig(true, 0, ShowBanner));
}

void InGameUIController_Template::ShowQuestPopUp() {
    CheckQuestLight();
    PopUp::ShowAdvancedPopUp(PopUp::QUEST_ADV_POPUP);
    // The flag has to be cleared before the second check, which is what puts the light out.
    if (const auto profile = Profile::instance()) profile->QuestLightActive = false;
    CheckQuestLight();
}

void InGameUIController_Template::CheckQuestLight() {
    const auto profile = Profile::instance();
    if (!profile) return;
    if (profile->QuestLightActive) {
        ActivateQuestLight();
    } else {
        DeactivateQuestLight();
    }
}

void InGameUIController_Template::OnEnable() {
    QuestsPort::OnQuestCompleted.AddUnique(this, &InGameUIController_Template::QuestCompleted_Listener);
    // Quests completed while this was disabled had no listener here, so the light catches up now.
    CheckQuestLight();
}

void InGameUIController_Template::OnDisable() {
    QuestsPort::OnQuestCompleted.Remove(this, &InGameUIController_Template::QuestCompleted_Listener);
}

}  // namespace corvel
