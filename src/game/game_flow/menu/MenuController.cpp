/*
 * Drives the main menu: it fills the level selector, turns the chosen option into a level id for
 * the base class to start, and opens the feature screens. `InternalDropDownList` and the
 * selector's options are built together in the same order, and the option's index is the only link
 * between them, so neither may change alone. The selector is filled in the first frame and again
 * on each change of language until the menu is disabled.
 */
#include "game/game_flow/menu/MenuController.h"

#include "core/localization/Localization.h"
#include "core/util/Trace.h"
#include "engine/widgets/DropDown.h"
#include "game/game_flow/GameFlow_Template.h"
#include "game/game_flow/level/LevelController.h"
#include "game/profile/Profile.h"
#include "ui/popups/PopUp.h"

namespace corvel {

void MenuController::PlayButtonClicked(int /*level_index*/) {
    const int chosen = LevelsDropDown->Value();
    // With the ids 1, 2 and 3 listed, index 2 starts level 3, while index 3 lies past the end and
    // falls back to `nextLevel`.
    const bool listed = chosen < std::ssize(InternalDropDownList);
    MenuController_Template::PlayButtonClicked(listed ? InternalDropDownList[chosen] : GameFlow_Template::nextLevel);
}

void MenuController::ShowScreen(const std::string& alias) {
    CloseCookieBanner();
    PopUp::ShowAdvancedPopUp(alias);
}

void MenuController::ShowQuestUI() {
    ShowScreen(PopUp::QUEST_ADV_POPUP);
}

void MenuController::ShowRouletteUI() {
    // Set before the popup opens, so that the value is already in place if the screen reports a
    // level at once.
    LevelController::LastIDLevel = 1;
    ShowScreen(PopUp::ROULETTE_ADV_POPUP);
}

void MenuController::ShowMarketUI() {
    ShowScreen(PopUp::MARKET_ADV_POPUP);
}

void MenuController::ShowSettings() {
    ShowScreen(PopUp::SETTINGS_ADV_POPUP);
}

void MenuController::ButtonTest1() {
    Trace::Log("Debug1");
}

void MenuController::ButtonTest2() {
    Trace::Log("Debug2");
}

void MenuController::ButtonTest3() {
    Trace::Log("Debug3");
}

void MenuController::OnCreate() {
    const auto profile = Profile::instance();
    // Read before the base class tells the flow that the menu has loaded, so nothing done in
    // answer to that can change it.
    FirstTimeGame = profile && profile->NewProfile;
    MenuController_Template::OnCreate();
}

void MenuController::OnFirstFrame() {
    AdManagerTesterButton->SetActive(false);
    const auto flow = GameFlow_Template::i();
    // Without a flow there are no settings to follow: the selector stays empty and no language
    // listener is added.
    if (!flow) return;
    LevelsDropDownPanel->SetActive(!flow->GB_UseLevelsMenu() && flow->GB_UseLevelSelector());
    // Filled even when its panel stays hidden, because `PlayButtonClicked` reads the selector in
    // either case.
    FillLevelSelector();
    if (GoToMapButton) GoToMapButton->SetActive(OffersMap());
    Localization::OnLanguageChange.Add(this, &MenuController::FillLevelSelector);
}

void MenuController::OnDisable() {
    MenuController_Template::OnDisable();
    // A disabled menu must not be asked to refill its selector when the language changes.
    Localization::OnLanguageChange.Remove(this, &MenuController::FillLevelSelector);
}

void MenuController::FillLevelSelector(LanguageId language) {
    const auto flow = GameFlow_Template::i();
    const bool everyLevel = flow->GB_UseLevelSelector_Debug();
    InternalDropDownList =
        everyLevel ? flow->Profile->GetAllLevelsInLevelParameters() : flow->Profile->GetLevelsAvalaible();

    const std::string level = Localization::Translate("<LEVEL>", language);
    std::vector<std::string> options;
    options.reserve(InternalDropDownList.size());
    for (const int id : InternalDropDownList) options.push_back(level + " " + std::to_string(id));
    LevelsDropDown->SetOptions(std::move(options));
    // Selects the last entry: with 7 levels listed, that is index 6. The debug list, which holds
    // all levels, leaves the selection alone.
    if (!everyLevel) LevelsDropDown->SetValue(static_cast<int>(InternalDropDownList.size()) - 1);
}

bool MenuController::OffersMap() const {
    const auto flow = GameFlow_Template::i();
    if (flow->IsMapWithdrawn()) return false;
    const ButtonToMapEnum rule = flow->GB_ButtonToMap();
    // `DisabledOnFirstPlay` looks at the flag taken on entry, so the answer stays the same for the
    // whole visit.
    return rule == ButtonToMapEnum::Always || (rule == ButtonToMapEnum::DisabledOnFirstPlay && !FirstTimeGame);
}

}  // namespace corvel
