/*
 * Exercises how the map moves between its pages: slides, swipes, buttons, turning of the screen,
 * and a free scrolling mode with inertia and pinch zoom. The first fixture works on the paged mode
 * and measures pages by their rectangles on screen. The second lays the pages out in a column of
 * known spacing, so that the scroll manager's height tells which page is in view. Motion is
 * checked by running an exact number of frames or seconds between actions, so the numbers depend
 * on the order and length of those runs.
 */
#include "engine/base/Time.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Screen.h"
#include "engine/effects/Polyline.h"
#include "engine/input/Input.h"
#include "progression/levels_menu/pages/MapLine.h"
#include "progression/levels_menu/pages/TileButtonsPanel.h"
#include "tests/progression/levels_menu/MapTest.h"
#include "ui/input/TButton.h"
#include "ui/resolution/ResolutionChecker.h"

namespace corvel {
namespace {

using testing::ElementsAre;

class MapPagesTest : public MapTest {
protected:
    /// The names of the pages that are active, with their lists'.
    static std::vector<std::string> Shown() {
        // The parent's name tells the orientation, as in "Portrait/Page3", so one string checks
        // both the page and the layout in use.
        std::vector<std::string> names;
        for (const TileCanvas* page : Scenes::FindAll<TileCanvas>()) {
            names.push_back(page->GetNode().Parent()->Name() + "/" + page->GetNode().Name());
        }
        return names;
    }

    // Pages count from 0 here, while their node names count from 1: OnScreen(1) measures "Page2".
    static Rect OnScreen(int page) { return Canvas::ScreenRect(Pages().TileCanvases()[page]->GetNode()); }
    void SwipeLeft() { Drag({{900, 1000}, {300, 1000}}); }
};

TEST_F(MapPagesTest, OpensAtTheTileJustCompletedOrElseTheLastOpenOne) {
    WinUpTo(50);
    // Fifty wins leave tile 11 open, on page 1. Marker 11 still opens page 0, where the completed
    // tile 10 lies, and 60 opens page 5. Markers -1 and 61 fall back to the open tile's page. Only
    // the first element spells out the pair, and the braces after it take their type from it.
    for (const auto& [marker, page] : {std::pair(11, 0), {-1, 1}, {61, 1}, {60, 5}}) {
        Player().SetUnlockTileAnimation(marker);
        OpenMap();
        EXPECT_EQ(Pages().currentPageIndex, page) << marker;
        EXPECT_EQ(Pages().PreviousPageButton_Portrait->Interactable(), page > 0);
        EXPECT_EQ(Pages().NextPageButton_Landscape->Interactable(), page < 5);
    }
    EXPECT_EQ(Pages().WhereIsThisTile(DBReader::GetMaxTile()), 5);
}

// At 60 frames a second a slide covers the screen's width in 60 frames, so 30 frames leave the
// incoming page halfway. The loop repeats this in landscape, starting from the page the portrait
// round ended on.
TEST_F(MapPagesTest, APageSlidesOneScreenInOneSecond) {
    OpenMap();
    for (const Vec2 size : {Vec2(1080, 1920), Vec2(1920, 1080)}) {
        Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        RunFrames(2);
        Pages().GoToNextPage();
        // The next page starts just beyond the right edge.
        EXPECT_NEAR(OnScreen(1).min.x, size.x, 2);
        RunFrames(30);
        EXPECT_NEAR(OnScreen(1).min.x, size.x / 2, 2);
        // Asked for in the middle of a slide, this is ignored: the index becomes 1 and not 4. It
        // is still 0 after 59 frames and has changed after 61, so it moves only when the slide
        // lands.
        Pages().GoTo_Animated(4);
        RunFrames(29);
        EXPECT_EQ(Pages().currentPageIndex, 0);
        RunFrames(2);
        EXPECT_EQ(Pages().currentPageIndex, 1);

        Pages().GoToPreviousPage();
        RunFrames(15);
        // Going back, the page that leaves moves right, and after 15 of 60 frames it is a quarter
        // of the width along.
        EXPECT_NEAR(OnScreen(1).min.x, size.x / 4, 2);
        RunSeconds(1);
        // Once the slide has landed, only the page in view stays active.
        EXPECT_THAT(Shown(), ElementsAre(testing::EndsWith("Page1")));
    }
}

// Two different covers are tried, the settings popup and the panel that a tile opens. Once both
// are closed, a swipe and a button press turn one page each, from the first to the third.
TEST_F(MapPagesTest, SwipesAndButtonsTurnPagesUnlessTheMapIsCovered) {
    OpenMap();
    PopUp::ShowAdvancedPopUp(PopUp::SETTINGS_ADV_POPUP);
    Settle();
    SwipeLeft();
    EXPECT_FALSE(Pages().Animating);
    Tap("Close");
    Settle();
    Tap("Tile1");
    Settle();
    SwipeLeft();
    EXPECT_FALSE(Pages().Animating);
    Tap("Close");
    Settle();

    SwipeLeft();
    // Slightly longer than the one-second slide, since a request made during a slide is dropped.
    RunSeconds(1.1);
    Tap("Next");
    RunSeconds(1.4);
    EXPECT_THAT(Shown(), ElementsAre("Portrait/Page3"));
}

TEST_F(MapPagesTest, TurningTheScreenLandsASlideAndKeepsThePage) {
    OpenMap();
    Pages().GoTo_Animated(3);
    // A third of a second, so the screen turns while the slide is still under way. The target page
    // counts, not the one it came from.
    RunFrames(20);
    Resize(1920, 1080);
    RunFrames(2);
    EXPECT_THAT(Shown(), ElementsAre("Landscape/Page4"));

    // With only two portrait pages left, index 3 has no counterpart after the turn and is brought
    // down to the last one, 1.
    Pages().TileCanvases_Portrait.resize(2);
    Resize(1080, 1920);
    RunFrames(2);
    EXPECT_EQ(Pages().currentPageIndex, 1);
}

TEST_F(MapPagesTest, EveryPageFillsAnyWindowWithItsPathUnderItsTiles) {
    WinUpTo(17);
    // Undoes the base fixture's setting, and must come before the map is opened so that the pages
    // are built with quests.
    Rules().UseMapQuests = true;
    OpenMap();
    for (const auto& [width, height] : {std::pair(540, 960), {720, 960}, {420, 980}, {960, 540}, {1260, 540}}) {
        Resize(width, height);
        for (int page = 0; page < 6; ++page) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << ", page " << page);
            RunFrames(2);
            Pages().GoTo_Instant(page);
            Shot("map-" + std::to_string(width) + "x" + std::to_string(height) + "-" + std::to_string(page + 1));
            EXPECT_NEAR(OnScreen(page).Width(), static_cast<float>(width), 1);
            const Polyline& path = Pages().currentPage()->myMapLine->myRend();
            const Node& last = Pages().currentPage()->myTileButtonsPanel->TileList.back()->GetNode();
            // The path's points are local to its node and have to be converted before they can be
            // compared with the last tile's world position.
            EXPECT_LT(glm::distance(path.GetNode().ToWorld(path.Points().back()), last.WorldPosition()), 0.01F);
        }
    }
}

// The portrait page stays in use and widens to the full 960, but the land must keep its shape.
// Stretched over the whole window it would be 960 wide against 1.1 x 540 = 594, and fail.
TEST_F(MapPagesTest, WithRotationLockedAWideWindowStretchesOnlyTheSky) {
    ResolutionChecker::DeviceAutoRotate = false;
    OpenMap();
    Resize(960, 540);
    RunFrames(2);
    Shot("map-locked");
    EXPECT_THAT(Shown(), ElementsAre("Portrait/Page1"));
    EXPECT_NEAR(OnScreen(0).Width(), 960, 1);
    const Rect land = Canvas::ScreenRect(*Pages().currentPage()->GetNode().FindBelow("Land"));
    EXPECT_LT(land.Width(), 1.1F * land.Height());
}

TEST_F(MapPagesTest, ThePathMovesWhileTheGameStandsStill) {
    OpenMap();
    // Stops scaled time, so the path's offset can only grow if it runs on unscaled time.
    Time::SetScale(0);
    const Polyline& path = Pages().currentPage()->myMapLine->myRend();
    const float before = path.Offset();
    RunFrames(30);
    EXPECT_GT(path.Offset(), before);
}

/// The map's pages in a column, the first at the origin.
class FreeScroll : public MapTest {
protected:
    FreeScroll() {
        // Subscribed before the map is loaded, so that the mode, the limits and the layout are in
        // place as soon as the scene becomes active. Both orientations get the same places, which
        // keeps a page's height the same after a turn.
        Scenes::OnActiveSceneChanged.Add([](const std::string&, const std::string&) {
            LevelsMenuScrollManager& pages = Pages();
            pages.Mode = ScrollManagerScrollModeEnum::FreeScrollBETA;
            pages.Min_Portrait_Zoom = pages.Min_Landscape_Zoom = 2;
            pages.Max_Portrait_Zoom = pages.Max_Landscape_Zoom = 5;
            for (size_t page = 0; page < 6; ++page) {
                // Page 2 lies at -20 and the last, page 5, at -50. The expected heights below are
                // built on this spacing.
                const Vec2 place{0, -10 * static_cast<float>(page)};
                pages.TileCanvases_Portrait[page]->GetNode().SetWorldPosition(place);
                pages.TileCanvases_Landscape[page]->GetNode().SetWorldPosition(place);
            }
        });
        OpenMap();
    }

    static float Height() { return Pages().GetNode().WorldPosition().y; }

    /// Lets go while moving upward, or downward for a negative way.
    void Flick(float way) {
        hand.Press({20, 960});
        Input::Post(FingerEvent{FingerEvent::Kind::Up, 0, {20, 960 + way}});
        RunSeconds(2);
    }
};

TEST_F(FreeScroll, AFlickCoastsAndStopsWithinTheBounds) {
    Flick(100);
    EXPECT_EQ(Height(), 0) << "too slow to coast";
    Flick(600);
    // About -6.67, which is closer to page 1 at -10 than to page 0 at 0, hence the index below.
    EXPECT_NEAR(Height(), -2 / 0.3, 0.1);
    EXPECT_EQ(Pages().currentPageIndex, 1);
    // Nine more flicks would add about 60 and overshoot the column, but the view stops at the last
    // page.
    for (int flick = 0; flick < 9; ++flick) Flick(600);
    EXPECT_NEAR(Height(), -50, 0.02);

    Resize(1920, 1080);
    RunFrames(2);
    Pages().GoTo_Animated(2);
    RunSeconds(2);
    EXPECT_NEAR(Height(), -20, 0.02) << "bounded again after the turn";
}

// Spreading the fingers lowers the camera size and closing them raises it. The wide pinches run
// past both limits and must end exactly on 2 and 5.
TEST_F(FreeScroll, APinchZoomsWithinItsLimitsAndLeavesNoInertia) {
    hand.Pinch({540, 960}, 200, 240);
    EXPECT_NEAR(Pages().CameraSize(), 4, 0.01);
    hand.Pinch({540, 960}, 200, 900);
    EXPECT_EQ(Pages().CameraSize(), 2);
    hand.Pinch({540, 960}, 900, 200);
    EXPECT_EQ(Pages().CameraSize(), 5);
    // The same flick that coasts to about -6.67 in the test above must leave the view at rest
    // right after a pinch.
    Flick(600);
    EXPECT_NEAR(Height(), 0, 0.02);
}

TEST_F(FreeScroll, ATouchStopsOnlyAMoveThatMayBeSkipped) {
    using Skip = LevelsMenuScrollManager::PlayerCanSkipEnum;
    // The tap five frames in has no effect: the move ends exactly at page 3, at -30, zoomed in to
    // the lower limit of 2.
    Pages().GoTo_Animated(3, LevelsMenuScrollManager::closestZoom, 2, Skip::No);
    RunFrames(5);
    hand.Tap({20, 960});
    RunSeconds(3);
    EXPECT_EQ(Height(), -30);
    EXPECT_NEAR(Pages().CameraSize(), 2, 0.01);

    Pages().GoTo_Animated(0, LevelsMenuScrollManager::keepZoom, 2, Skip::Yes);
    RunFrames(5);
    hand.Tap({20, 960});
    RunSeconds(3);
    // The move back from -30 towards 0 was cut short by the tap, so three seconds later the view
    // is still well below page 0.
    EXPECT_NEAR(Height(), -21, 1);
}

}  // namespace
}  // namespace corvel
