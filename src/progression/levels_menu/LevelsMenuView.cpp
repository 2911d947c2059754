/*
 * Builds the map scene: the manager, the touch input, the camera with its page scroller, the map
 * pages and the canvas with its buttons. Pages and arrows are made twice, once for each
 * orientation, and the scroll manager holds both sets. The manager and the scroll manager come
 * before the buttons that are bound to them. The tile panel is built last, and is given the scene
 * rather than the canvas.
 */
#include "progression/levels_menu/LevelsMenuView.h"

#include "game/currency/CurrencyUIView.h"
#include "progression/levels_menu/LevelsMenuManager.h"
#include "progression/levels_menu/pages/LevelsMenuScrollManager.h"
#include "progression/levels_menu/pages/TileCanvasView.h"
#include "progression/levels_menu/panel/PopUpPanel_MenuLevel.h"
#include "progression/quests/QuestLight.h"
#include "ui/input/TouchManager.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/FadeCanvas.h"

namespace corvel {
namespace {

const Vec2 roundButton{124, 124};

MapPages AddPages(Node& scene, Orientation orientation) {
    MapPages pages;
    const auto landscapes = Landscapes::Load();
    // Without landscapes the map has no pages, but the rest of the scene is still built.
    if (!landscapes) return pages;
    Node& parent = scene.AddChild(NameOf(orientation));
    // Tiles are numbered on from page to page: with 4 and 5 tiles on the first two, the pages
    // start at 1, 5 and 10. Both orientations count alike, so a tile has the same number in each.
    int firstTile = 1;
    for (const Landscape& landscape : landscapes->Pages) {
        pages.emplace_back(AddMapPage(parent, landscape, firstTile, orientation));
        firstTile += static_cast<int>(landscape.Tiles.size());
    }
    return pages;
}

void AddTopBar(Node& content, LevelsMenuManager& map) {
    Node& bar = kit::AddNode(content, "TopBar", kit::Top({kit::full, 200}));
    kit::Arrive(bar, kit::Entrance::FromAbove, 0.1F);
    const auto addButton = [&](const char* name, std::string_view icon, float left) {
        return kit::AddIconButton(bar, name, icon, kit::cream, kit::TopLeft(roundButton, {left, 46}));
    };
    addButton("Back", "icon/arrow-left-bold", kit::margin).button.OnClick.Add(&map, &LevelsMenuManager::BackToMenu);
    // The buttons are 124 wide, so a step of 146 leaves a gap of 22 after Back.
    const kit::IconButton quests = addButton("Quests", "icon/scroll", kit::margin + 146);
    // A static function, so it is bound without an object, unlike BackToMenu, which is called on
    // the map.
    quests.button.OnClick.Add(LevelsMenuManager::LoadQuestUIScene);
    AddQuestLight(quests.button, quests.slab.Face());
    AddCoinCounter(bar).button.OnClick.Add(LevelsMenuManager::ShowMarket);
}

TButton& AddPageButton(Node& overlay, LevelsMenuScrollManager& pages, bool next, const kit::Place& place) {
    const kit::IconButton arrow =
        kit::AddIconButton(overlay, next ? "Next" : "Previous", next ? "icon/caret-right-bold" : "icon/caret-left-bold",
                           kit::cream, place);
    arrow.GreyWhenOff();
    arrow.button.OnClick.Add(
        &pages, next ? &LevelsMenuScrollManager::GoToNextPage : &LevelsMenuScrollManager::GoToPreviousPage);
    return arrow.button;
}

void AddPageButtons(Node& content, LevelsMenuScrollManager& pages) {
    Node& upright = kit::AddNode(content, "PortraitOverlay");
    // Measured from the bottom corners, this keeps the upright arrows 26 above the height set
    // aside for the banner; the wide overlay puts its own at the sides instead.
    const Vec2 corner{kit::margin, kit::bannerHeight + 26};
    pages.OverlayCanvas_Portrait = upright;
    pages.PreviousPageButton_Portrait = AddPageButton(upright, pages, false, kit::BottomLeft(roundButton, corner));
    pages.NextPageButton_Portrait = AddPageButton(upright, pages, true, kit::BottomRight(roundButton, corner));

    Node& wide = kit::AddNode(content, "LandscapeOverlay");
    const Vec2 side{24, 0};
    pages.OverlayCanvas_Landscape = wide;
    pages.PreviousPageButton_Landscape = AddPageButton(wide, pages, false, kit::Left(roundButton, side));
    pages.NextPageButton_Landscape = AddPageButton(wide, pages, true, kit::Right(roundButton, side));
}

}  // namespace

void BuildLevelsMenu(Node& scene) {
    auto& map = scene.AddChild("Map").Add<LevelsMenuManager>();

    // In any other mode an ordinary swipe of the mouse turns into a drag before it is long enough.
    auto& touches = scene.AddChild("Touches").Add<TouchManager>();
    touches.Mode = TouchManagerMode::OnlySwipe;
    touches.ContinuousSwipeCheck = true;
    touches.minSwipeLength = 1.5F;

    Node& camera = scene.AddChild("Camera");
    camera.Add<Camera>();
    auto& pages = camera.Add<LevelsMenuScrollManager>();
    pages.TileCanvases_Portrait = AddPages(scene, Orientation::Portrait);
    pages.TileCanvases_Landscape = AddPages(scene, Orientation::Landscape);

    const kit::ScreenCanvas screen = kit::AddCanvas(scene, "MapCanvas");
    screen.root.Add<FadeCanvas>().myCG = screen.group;
    AddTopBar(screen.content, map);
    AddPageButtons(screen.content, pages);
    BuildTilePanel(scene);
}

}  // namespace corvel
