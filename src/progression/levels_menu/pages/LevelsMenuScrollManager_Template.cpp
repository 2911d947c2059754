/*
 * Keeps the map's pages in step with the screen: which list is in use, which pages are shown, how
 * wide they are and which one is current. Creation merely subscribes to two start signals of the
 * map. The first shows the pages of both orientations; the second hooks up the screen signals,
 * applies the orientation, stretches the pages and settles the current one. After that, turns and
 * resizes come in through the same listeners, and free scrolling also moves the camera in each
 * frame.
 */
#include "progression/levels_menu/pages/LevelsMenuScrollManager_Template.h"

#include <algorithm>
#include <cstdlib>

#include "engine/draw/Screen.h"
#include "engine/layout/Layout.h"
#include "progression/levels_menu/LevelsMenuManager_Template.h"
#include "progression/levels_menu/pages/TileCanvas.h"
#include "ui/input/TButton.h"
#include "ui/input/TouchManager.h"
#include "ui/resolution/ResolutionChecker.h"

namespace corvel {
namespace {

void ShowAll(const MapPages& pages, bool shown) {
    for (const auto& page : pages) page->GetNode().SetActive(shown);
}

void Allow(const Ref<TButton>& button, bool allowed) {
    if (button) button->SetInteractable(allowed);
}

}  // namespace

// The list follows the screen, so the same index can mean another page after a turn.
const MapPages& LevelsMenuScrollManager_Template::TileCanvases() const {
    return IsPortrait() ? TileCanvases_Portrait : TileCanvases_Landscape;
}

int LevelsMenuScrollManager_Template::WhereIsThisTile(int TileIndex) const {
    for (int page = 0; page < std::ssize(TileCanvases()); ++page) {
        if (PageHasThisTile(TileIndex, page)) return page;
    }
    return -1;
}

bool LevelsMenuScrollManager_Template::PageHasThisTile(int TileIndex, int PageIndex) const {
    const auto page = PageAt(PageIndex);
    return page && page->HasThisTile(TileIndex);
}

void LevelsMenuScrollManager_Template::CheckButtons() const {
    // The signed size matters for an empty list: 0 < -1 is false, where an unsigned size would
    // wrap round and allow a next page.
    const bool hasNext = currentPageIndex < std::ssize(TileCanvases()) - 1;
    Allow(PreviousPageButton_Portrait, currentPageIndex != 0);
    Allow(PreviousPageButton_Landscape, currentPageIndex != 0);
    Allow(NextPageButton_Portrait, hasNext);
    Allow(NextPageButton_Landscape, hasNext);
}

void LevelsMenuScrollManager_Template::DisableEnableCanvases(int Diference) const {
    for (int page = 0; page < std::ssize(TileCanvases()); ++page) {
        // With page 2 current, a difference of 1 shows pages 1 to 3, and 0 shows page 2 alone.
        PageAt(page)->GetNode().SetActive(std::abs(page - currentPageIndex) <= Diference);
    }
}

void LevelsMenuScrollManager_Template::ResolveCurrentPage() {
    const MapPages& pages = TileCanvases();
    const auto distance = [this](const auto& page) {
        return glm::distance(page->GetNode().WorldPosition(), GetNode().WorldPosition());
    };
    const auto isShown = [](const auto& page) { return page->GetNode().IsActive(); };
    // Free scrolling takes the page nearest to the camera; fixed mode takes the first one shown,
    // so the others have to be hidden beforehand. An empty list ends up at index 0.
    const auto found = IsFree() ? std::ranges::min_element(pages, {}, distance) : std::ranges::find_if(pages, isShown);
    currentPageIndex = found == pages.end() ? 0 : static_cast<int>(found - pages.begin());
    DisableEnableCanvases(IsFree() ? 1 : 0);
}

void LevelsMenuScrollManager_Template::StretchCanvases() {
    for (const auto& page : TileCanvases()) {
        const float height = page->GetNode().Size().y;
        // The height stays and the width takes the screen's proportions, rounded down: on a 1080
        // by 1920 screen a height of 1000 gives 562.5, so 562.
        page->GetNode().SetSize({std::floor(Screen::Size().x * height / Screen::Size().y), height});
    }
    OnStretchFinished.Raise();
}

void LevelsMenuScrollManager_Template::StrechCanvasListener(Orientation /*orientation*/) {
    if (StretchCanvasToScreen) StretchCanvases();
    // The bounds are measured from the pages, so this has to follow the stretching.
    if (IsFree()) ReBound();
}

void LevelsMenuScrollManager_Template::OnOrientationChanged(Orientation orientation) {
    if (!NoOrientationChange) OrientationChangedListener(orientation);
}

void LevelsMenuScrollManager_Template::ForceOrientationChanged() {
    OnOrientationChanged(ResolutionChecker::ScreenOrientation);
}

void LevelsMenuScrollManager_Template::OrientationChangedListener(Orientation orientation) {
    if (!Auto_Orientate) return;
    // A slide holds pages and an index from before the turn, so it lands before pages are shown
    // and hidden anew.
    FinishSlide();
    const bool portrait = orientation == Orientation::Portrait;
    ShowAll(TileCanvases_Portrait, portrait);
    ShowAll(TileCanvases_Landscape, !portrait);
    // The index is carried over to the other list, which may be shorter: index 4 among three pages
    // becomes 2.
    currentPageIndex = ClampPage(currentPageIndex);
    DisableEnableCanvases(IsFree() ? 1 : 0);
    if (!IsFree() && Fixed_UsePageButtons) CheckButtons();
    if (OverlayCanvas_Portrait) OverlayCanvas_Portrait->SetActive(portrait);
    if (OverlayCanvas_Landscape) OverlayCanvas_Landscape->SetActive(!portrait);
}

void LevelsMenuScrollManager_Template::LevelsMenu_1_Orientation_Listener() {
    // Both lists stay shown until OrientationChangedListener hides one of them.
    ShowAll(TileCanvases_Portrait, true);
    ShowAll(TileCanvases_Landscape, true);
}

void LevelsMenuScrollManager_Template::LevelsMenu_4_ScrollManagerStart() {
    const Orientation orientation = ResolutionChecker::ScreenOrientation;
    ResolutionChecker::OnOrientationChanged.Add(this, &LevelsMenuScrollManager_Template::OnOrientationChanged);
    // Called directly, since OnOrientationChanged would skip this first setup when
    // NoOrientationChange is set.
    OrientationChangedListener(orientation);
    // Stretching reads the pages' heights, so the layout is brought up to date first.
    Layout::Flush();
    ResolutionChecker::OnAfterScreenModeChanged.Add(this, &LevelsMenuScrollManager_Template::StrechCanvasListener);
    ResolutionChecker::OnScreenResolutionChanged.Add(this, &LevelsMenuScrollManager_Template::ResolutionChanged);
    // The signals report later changes; the present screen has to be applied by hand.
    StrechCanvasListener(orientation);

    if (IsFree()) {
        SetDefaultPosition(orientation);
        SetDefaultZoom(orientation);
    } else {
        if (Fixed_UseSwipe && TouchManager::i())
            TouchManager::OnSwipeDetected.Add(this, &LevelsMenuScrollManager_Template::OnSwipeDetected);
        // In fixed mode the pages share one spot and are told apart by which one is shown.
        GetNode().SetWorldPosition({0, 0});
        for (const auto& page : TileCanvases_Portrait) page->GetNode().SetWorldPosition({0, 0});
        for (const auto& page : TileCanvases_Landscape) page->GetNode().SetWorldPosition({0, 0});
        if (Fixed_UsePageButtons) CheckButtons();
    }
    // Comes last, as it goes by the positions and visibility set above.
    ResolveCurrentPage();
}

void LevelsMenuScrollManager_Template::OnCreate() {
    SingletonNonPersistant::OnCreate();
    const auto map = LevelsMenuManager_Template::i();
    if (!map) return;
    map->OnStartLevelsMenu_1_Orientation.Add(this,
                                             &LevelsMenuScrollManager_Template::LevelsMenu_1_Orientation_Listener);
    map->OnStartLevelsMenu_4_ScrollManagerShouldStartNow.Add(
        this, &LevelsMenuScrollManager_Template::LevelsMenu_4_ScrollManagerStart);
}

void LevelsMenuScrollManager_Template::OnFrame() {
    if (IsFree()) {
        Pinch();
        Touch();
        LerpToPosition();
    }
    LerpToZoom();
}

void LevelsMenuScrollManager_Template::OnDisable() {
    // These signals are static and outlast this object, so its listeners must not stay behind.
    ResolutionChecker::OnOrientationChanged.RemoveAll(this);
    ResolutionChecker::OnAfterScreenModeChanged.RemoveAll(this);
    ResolutionChecker::OnScreenResolutionChanged.RemoveAll(this);
    TouchManager::OnSwipeDetected.RemoveAll(this);
}

bool LevelsMenuScrollManager_Template::IsPortrait() {
    return ResolutionChecker::ScreenOrientation == Orientation::Portrait;
}

Ref<TileCanvas> LevelsMenuScrollManager_Template::PageAt(int index) const {
    return index >= 0 && index < std::ssize(TileCanvases()) ? TileCanvases()[index] : Ref<TileCanvas>();
}

int LevelsMenuScrollManager_Template::ClampPage(int index) const {
    // An empty list gives 0 too, so PageAt can still return an empty reference for a clamped
    // index.
    return std::max(0, std::min(index, static_cast<int>(TileCanvases().size()) - 1));
}

/// A window can take another shape without turning.
void LevelsMenuScrollManager_Template::ResolutionChanged() {
    // Redoes the widths and bounds but leaves the choice of orientation alone.
    StrechCanvasListener(ResolutionChecker::ScreenOrientation);
}

}  // namespace corvel
