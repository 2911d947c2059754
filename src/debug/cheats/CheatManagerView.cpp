/*
 * Builds the cheat panel under a scene: a component on a node of its own, a tab that shows the
 * sheet, and a sheet of tiles made from a table. The sheet starts hidden, and its close button,
 * the back key and every tile hide it again. A tile has two handlers, added so that the sheet is
 * hidden before the cheat runs and does not lie over what the cheat shows.
 */
#include "debug/TesterPieces.h"
#include "debug/cheats/CheatManager.h"
#include "debug/cheats/changeCanvasCameraToPopUp.h"
#include "play/wordgame/GameController.h"
#include "ui/background/BackgroundCanvas.h"
#include "ui/input/BackKeyCloser.h"

namespace corvel {
namespace {

struct Cheat {
    const char* name;
    const char* sprite;
    const char* caption;
    void (CheatManager::*run)();
};

// The order here is the order in the grid, which has room for six: a seventh, at index 6, would
// get row 2 - 3 = -1, outside the sheet's body.
constexpr std::array<Cheat, 6> cheatButtons{{
    {"Roulette", "art/wheel", "<CHEAT_ROULETTE>", &CheatManager::ShowNotifications},
    {"DailyGift", "emoji/wrapped-gift", "<CHEAT_GIFT>", &CheatManager::OpenDailyGiftPopUp},
    {"Chest", "emoji/money-bag", "<CHEAT_CHEST>", &CheatManager::ShowExampleChest},
    {"Sale", "emoji/shopping-bags", "<CHEAT_SALE>", &CheatManager::FakeCheats},
    {"Streak", "emoji/fire", "<CHEAT_STREAK>", &CheatManager::SetStreakBooster},
    {"Background", "emoji/sunflower", "<CHEAT_BACKGROUND>", &CheatManager::SetNextBG},
}};

/// Two to a row.
kit::Place CellPlace(int index) {
    const Vec2 cell{1 / 2.0F, 1 / 3.0F};
    // Index 3, for example, is in column 1 and row 2 - 1 = 1, so its corner is (1/2, 1/3).
    const Vec2 corner = cell * Vec2(index % 2, 2 - index / 2);
    return kit::Area(corner, corner + cell, 16);
}

}  // namespace

CheatManager& BuildCheatPanel(Node& scene) {
    Node& root = scene.AddChild("CheatManager");
    auto& cheats = root.Add<CheatManager>();
    // The level is found even while inactive. Without one, bgCanvas stays empty and SetNextBG
    // skips it.
    if (const auto* level = scene.GetInChildren<GameController>(Inactive::Include)) cheats.bgCanvas = level->bgCanvas;

    const kit::ScreenCanvas tabs = kit::AddCanvas(root, "Tab", testerTabLayer);
    AddTesterTab(tabs.content, "OpenCheats", "icon/magic-wand", 1).OnClick.Add(&cheats, [&cheats] {
        cheats.ActiveCheat(true);
    });
    cheats.cheatCanvasGO = tabs.root;

    const kit::Sheet sheet = kit::AddSheet(root, "Cheats", "<CHEATS>", {{920, 900}}, testerPanelLayer);
    sheet.root.SetActive(false);
    sheet.root.Add<changeCanvasCameraToPopUp>();
    cheats.bg = sheet.root;
    const auto close = [&cheats] { cheats.ActiveCheat(false); };
    sheet.close.OnClick.Add(&cheats, close);
    CloseOnBack(sheet.root, Bind(&cheats, close));

    for (int index = 0; const Cheat& cheat : cheatButtons) {
        const auto tile = kit::AddTileButton(sheet.body, cheat.name, cheat.sprite, cheat.caption, CellPlace(index++));
        tile.slab.SetTone({kit::sand, kit::cream.lip, kit::ink});
        tile.button.OnClick.Add(&cheats, close);
        tile.button.OnClick.Add(&cheats, cheat.run);
    }
    return cheats;
}

}  // namespace corvel
