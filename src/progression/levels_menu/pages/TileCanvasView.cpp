#include "progression/levels_menu/pages/TileCanvasView.h"

#include <string>

#include "engine/draw/ClipMask.h"
#include "engine/draw/Polygon.h"
#include "engine/effects/Polyline.h"
#include "progression/levels_menu/pages/CatmullRomSpline.h"
#include "progression/levels_menu/pages/LevelsMenuScrollManager_Template.h"
#include "progression/levels_menu/pages/MapLine.h"
#include "progression/levels_menu/pages/MapLineAnimated.h"
#include "progression/levels_menu/pages/TileButtonsPanel.h"
#include "progression/levels_menu/tiles/TileViews.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

/// What sets the two orientations apart.
struct PageShape {
    /// A slide is one screen long only at these heights.
    Vec2 size;
    /// The least room for the contents, which are scaled down to it.
    Vec2 room;
    /// The contents grow no wider than this, though the sky does.
    float widest;
    /// These keep clear of the buttons over the page, and of the banner.
    kit::Place land;
    kit::Place title;
    bool onItsSide;

    Vec2 Spot(Vec2 upright) const { return onItsSide ? Vec2(upright.y, 1 - upright.x) : upright; }
};

/// Keeps a child as large as its node, up to a width. With rotation locked, an upright page may fill a wide window.
class WidthLimit : public Component {
public:
    WidthLimit(Node& child, float widest) : child(child), widest(widest) {}

protected:
    void OnEnable() override { OnResized(); }
    void OnResized() override { child->SetSize({std::min(GetNode().Size().x, widest), GetNode().Size().y}); }

private:
    Ref<Node> child;
    float widest;
};

PageShape ShapeFor(Orientation orientation) {
    if (orientation == Orientation::Portrait) {
        return {{1215, 2160}, {1260, 2240}, 1620, kit::Inset(30, 30, 230, 370), kit::Bottom({720, 104}, {0, 204}),
                false};
    }
    return {{1920, 1080}, {2400, 1350}, 2520, kit::Inset(210, 210, 200, 205), kit::Top({720, 104}, {0, 62}), true};
}

void AddSky(Node& page, const Landscape& landscape) {
    // The page is a whole number of units wide, and may fall just short of the screen.
    Node& sky = kit::AddNode(page, "Image", kit::Fill(-2));
    sky.Add<Canvas>();
    sky.Add<ClipMask>();
    sky.Add<Shape>(landscape.SkyTop).SetBottomColor(landscape.SkyBottom);
    if (landscape.Specks == Vec2(0)) {
        kit::AddClouds(sky);
        return;
    }
    // Steps of these lengths spread the specks evenly without lining them up.
    const Vec2 stride{0.7549F, 0.5698F};
    for (int speck = 1; speck <= 90; ++speck) {
        const Vec2 spot = glm::fract(stride * static_cast<float>(speck));
        const float strength = 0.6F + 0.3F * static_cast<float>(speck % 3);
        kit::AddPanel(sky, kit::white.WithAlpha(strength / 2), Shape::round,
                      kit::At(spot, landscape.Specks * strength));
    }
}

void AddGround(Node& land, const Landscape& landscape, const PageShape& shape) {
    std::vector<Vec2> outline;
    outline.reserve(landscape.Outline.size());
    for (const Vec2 point : landscape.Outline) outline.push_back(shape.Spot(point));
    if (!landscape.Jagged) outline = Polygon::Rounded(outline, 12);
    const auto addLayer = [&](const char* name, Color color, float drop) {
        kit::AddNode(land, name, kit::Inset(0, 0, drop, -drop)).Add<Polygon>(outline, color);
    };
    addLayer("Shadow", kit::ink.WithAlpha(0.12F), 44);
    addLayer("Shore", landscape.Shore, 28);
    addLayer("Ground", landscape.Ground, 0);
}

void AddScenery(Node& land, const Landscape& landscape, const PageShape& shape) {
    Node& scenery = kit::AddNode(land, "Scenery");
    for (const Landscape::Prop& prop : landscape.Scenery) {
        const Vec2 spot = shape.Spot(prop.At);
        const kit::Place foot = kit::At(spot, Vec2(prop.Size), {0, -prop.Size * 0.4F});
        kit::AddPanel(scenery, landscape.Patch, Shape::round, foot).GetNode().SetScale({1.05F, 0.3F});
        kit::AddPicture(scenery, prop.Sprite, kit::At(spot, Vec2(prop.Size)));
    }
}

/// Returns the spots of what it has placed, in order.
std::vector<Vec2> AddTiles(Node& land, const Landscape& landscape, const PageShape& shape, int firstTile) {
    Node& node = kit::AddNode(land, "Tiles");
    auto& range = node.Add<TileButtonsPanel_EditorHelper>();
    range.StartNumber = firstTile;
    range.NumberOfTiles = static_cast<int>(landscape.Tiles.size());

    auto& tiles = node.Add<TileButtonsPanel>().TileList;
    std::vector<Vec2> stops;
    int number = firstTile;
    for (const Vec2 spot : landscape.Tiles) {
        tiles.emplace_back(AddTileButton(node, number, stops.emplace_back(shape.Spot(spot))));
        if (number == landscape.QuestAfter) {
            tiles.emplace_back(AddQuestTile(node, number, stops.emplace_back(shape.Spot(landscape.QuestAt))));
        }
        ++number;
    }
    return stops;
}

void AddPath(Node& node, std::vector<Vec2> stops, Color color, const PageShape& shape) {
    node.Add<Polyline>(22.0F, color).SetPattern(Polyline::Pattern{.gap = 44});
    for (Vec2& stop : stops) stop = (stop - 0.5F) * shape.size;
    node.Add<CatmullRomSpline>().RunThrough(stops);
    node.Add<MapLine>().OriginalResolution = shape.size;
    node.Add<MapLineAnimated>().speed = 30;
}

}  // namespace

TileCanvas& AddMapPage(Node& parent, const Landscape& landscape, int firstTile, Orientation orientation) {
    const PageShape shape = ShapeFor(orientation);
    Node& node = kit::AddNode(parent, "Page" + std::to_string(parent.ChildCount() + 1), kit::Center(shape.size));
    node.SetScale(LevelsMenuScrollManager_Template::PAGE_HEIGHT_WIDTH / shape.size.y);
    auto& page = node.Add<TileCanvas>();
    page.myMainCanvas = node.Add<Canvas>(CanvasMode::World);
    AddSky(node, landscape);
    page.myBackgroundImageCanvas = node.Find("Image")->Get<Canvas>();
    page.PutBackThisCanvas();

    Node& middle = kit::AddNode(node, "Middle", kit::Center(shape.size));
    node.Add<WidthLimit>(middle, shape.widest);
    Node& content = kit::AddRoom(middle, shape.room, shape.room);
    page.MoneyPositionRT = kit::AddNode(content, "MoneyPosition", kit::TopRight({110, 110}, {290, 66}));
    kit::AddPill(content, landscape.Name, kit::ink, shape.title);

    Node& land = kit::AddNode(content, "Land", shape.land);
    AddGround(land, landscape, shape);
    AddScenery(land, landscape, shape);
    Node& path = kit::AddNode(land, "Path");
    AddPath(path, AddTiles(land, landscape, shape, firstTile), landscape.Path, shape);
    return page;
}

}  // namespace corvel
