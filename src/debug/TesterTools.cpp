/*
 * Adds the testers' tools to a scene that is being built. Each function first asks
 * Device::IsTester and leaves the scene untouched when the answer is no. The menu and the word
 * level both get the console tab, then a panel that ShowAfterStart reveals.
 */
#include "debug/TesterTools.h"

#include "debug/TesterPieces.h"
#include "debug/ad_test/AdTesterMenuButton.h"
#include "debug/cheats/CheatManager.h"
#include "debug/cheats/DebugPanelView.h"
#include "debug/console/DebugConsole.h"
#include "engine/device/Device.h"
#include "ui/popups/PopUp.h"

namespace corvel {

void AddConsoleTab(Node& scene) {
    if (!Device::IsTester()) return;
    Node& content = kit::AddCanvas(scene, "ConsoleTab", testerTabLayer).content;
    AddTesterTab(content, "OpenConsole", "icon/bug", 0).OnClick.Add([] {
        PopUp::ShowAdvancedPopUp(DebugConsole::alias);
    });
}

void AddMenuTools(Node& scene, Node& adTestButton) {
    if (!Device::IsTester()) return;
    AddConsoleTab(scene);
    ShowAfterStart(scene, BuildDebugPanel(scene).GetNode());

    auto& opener = adTestButton.Add<AdTesterMenuButton>();
    // The node must already carry a TButton, since the result of Get is used unchecked.
    adTestButton.Get<TButton>()->OnClick.Add(&opener, &AdTesterMenuButton::GoToAdTestScene);
    ShowAfterStart(scene, adTestButton);
}

void AddWordLevelTools(Node& scene) {
    if (!Device::IsTester()) return;
    AddConsoleTab(scene);
    ShowAfterStart(scene, *BuildCheatPanel(scene).cheatCanvasGO);
}

}  // namespace corvel
