/*
 * Builds the main menu's node tree under a scene and connects its buttons to one MenuController.
 * The controller is added to the canvas root before any button, because the click handlers are
 * bound to it. It also receives two button nodes of its own, and the returned MenuView hands
 * selected parts to features that add to them.
 */
#include "game/game_flow/menu/MenuView.h"

#include "core/basic_tools/VersionCode.h"
#include "engine/device/Device.h"
#include "game/currency/CurrencyUIView.h"
#include "game/game_flow/menu/MenuController.h"
#include "game/game_flow/menu/MenuPanels.h"
#include "ui/background/BackgroundCanvas.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/FadeCanvas.h"

namespace corvel {
namespace {

/// On a wide screen the title stands in the left half, and what can be pressed in the right.
constexpr float leftHalf = -450;
constexpr float rightHalf = 490;

void AddTitle(Node& content) {
    AddTitleCards(content, 340, kit::Center({700, 400}, {0, 420}).Wide(kit::Center({700, 400}, {leftHalf, 130})));
    kit::AddLogo(content, kit::Center({960, 160}, {0, 90}).Wide(kit::Center({860, 160}, {leftHalf, -200})));
}

void AddPlayButton(Node& content, MenuController& menu) {
    // In both layouts the level selector stays above this button: -96 against -290 in the default
    // one, 280 against 90 in the wide one.
    const kit::Place place = kit::Center({620, 190}, {0, -290}).Wide(kit::Center({620, 190}, {rightHalf, 90}));
    const kit::TextButton play = kit::AddButton(content, "Play", "<PLAY>", kit::green, place);
    // A lambda is needed here to supply the argument 0. It refers to the controller itself, not to
    // this function's parameter, so it outlives the call.
    play.button.OnClick.Add(&menu, [&menu] { menu.PlayButtonClicked(0); });
    kit::Arrive(play.node, kit::Entrance::Pop, 0.15F);
    AddLevelSelector(content, menu, kit::Center({460, 128}, {0, -96}).Wide(kit::Center({460, 128}, {rightHalf, 280})));
}

/// The round buttons that run from the top left corner.
kit::IconButton AddCornerButton(Node& bar, const char* name, std::string_view sprite, float index) {
    // A step of 146 leaves 22 between buttons 124 wide: index 2 starts 292 from the margin.
    return kit::AddIconButton(bar, name, sprite, kit::cream, kit::TopLeft({124, 124}, {kit::margin + index * 146, 46}));
}

kit::PictureButton AddTile(Node& row, const char* name, std::string_view sprite, const std::string& caption) {
    return kit::AddTileButton(row, name, sprite, caption, kit::Center({216, 216}));
}

}  // namespace

MenuView BuildMenu(Node& scene) {
    BuildBackground(scene);
    const kit::ScreenCanvas screen = kit::AddCanvas(scene, "MenuCanvas");
    screen.root.Add<FadeCanvas>().myCG = screen.group;
    Node& content = screen.content;
    auto& menu = screen.root.Add<MenuController>();
    AddTitle(content);
    AddPlayButton(content, menu);

    Node& bar = kit::AddNode(content, "TopBar", kit::Top({kit::full, 200}));
    kit::Arrive(bar, kit::Entrance::FromAbove, 0.1F);
    AddCornerButton(bar, "Settings", "icon/gear", 0).button.OnClick.Add(&menu, &MenuController::ShowSettings);
    AddCoinCounter(bar).button.OnClick.Add(&menu, &MenuController::ShowMarketUI);
    // Nothing limits the spins that this button gives.
    const kit::IconButton roulette = AddCornerButton(bar, "Roulette", "art/wheel", 1);
    roulette.button.OnClick.Add(&menu, &MenuController::ShowRouletteUI);
    // The button is built and wired on every device but active only for testers. Places go by
    // fixed index, so slot 1 stays empty for others.
    roulette.node.SetActive(Device::IsTester());
    const kit::IconButton adTester = AddCornerButton(bar, "AdTester", "icon/video", 2);
    menu.AdManagerTesterButton = adTester.node;

    // Four tiles of 216 with three gaps of 32 fill the 960 exactly. A fifth tile would need new
    // sizes.
    Node& features = kit::AddRoom(content, {960, 240}, {960, 240},
                                  kit::Bottom({960, 240}, {0, 206}).Wide(kit::Center({860, 240}, {rightHalf, -190})));
    Node& row = kit::AddRow(features, 32);
    // The delays of 0.1, 0.15 and 0.2 bring in the bar, the play button and this row one after
    // another.
    kit::Arrive(row, kit::Entrance::FromBelow, 0.2F);
    const kit::PictureButton map = AddTile(row, "Map", "emoji/world-map", "<MENU_MAP>");
    const kit::PictureButton gift = AddTile(row, "Gift", "emoji/wrapped-gift", "<MENU_GIFT>");
    const kit::PictureButton quests = AddTile(row, "Quests", "emoji/scroll", "<MENU_QUESTS>");
    const kit::PictureButton shop = AddTile(row, "Shop", "emoji/shopping-bags", "<MENU_SHOP>");
    map.button.OnClick.Add(&menu, &MenuController::LoadLevelsMenuDirectly);
    quests.button.OnClick.Add(&menu, &MenuController::ShowQuestUI);
    shop.button.OnClick.Add(&menu, &MenuController::ShowMarketUI);
    menu.GoToMapButton = map.node;

    Node& version = kit::AddSentence(content, "", kit::Bottom({400, 50}, {0, 36}), 34, kit::ink).GetNode();
    version.SetName("Version");
    version.Add<VersionCode>();
    AddCookieBanner(content);
    AddWelcomePanel(scene, menu);
    // The order must follow the fields of MenuView. `gift`, `quests` and `shop` share a type, so
    // swapping them would still compile.
    return {menu, content, gift, quests, shop, adTester};
}

}  // namespace corvel
