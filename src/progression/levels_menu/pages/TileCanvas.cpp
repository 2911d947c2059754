/*
 * Finds the parts of a map page that were not set by hand, and answers for them: which tile
 * numbers the page holds, how its canvases are layered and when its path is redrawn.
 */
#include "progression/levels_menu/pages/TileCanvas.h"

#include "core/util/Trace.h"
#include "engine/draw/Canvas.h"
#include "progression/levels_menu/pages/MapLine.h"
#include "progression/levels_menu/pages/TileButtonsPanel.h"

namespace corvel {
namespace {

// Leaves a reference that is already set alone. Inactive children count too, and without a node to
// search the reference stays empty.
template <class T>
void FindIfMissing(Ref<T>& reference, const Node* within) {
    if (!reference && within) reference = within->GetInChildren<T>(Inactive::Include);
}

}  // namespace

bool TileCanvas::HasThisTile(int tileIndex) const {
    const auto& range = myTileButtonsPanel_EditorHelper;
    if (!range) {
        Trace::LogError("TileCanvas: Error, EditorHelper not found!");
        return false;
    }
    // The end is exclusive: a start of 11 with 10 tiles covers 11 to 20.
    return tileIndex >= range->StartNumber && tileIndex < range->StartNumber + range->NumberOfTiles;
}

void TileCanvas::RedrawPath() const {
    if (myMapLine) myMapLine->ResetTheLineOnEnable();
}

void TileCanvas::OnEnable() {
    const Node& page = GetNode();
    FindIfMissing(myMainCanvas, &page);
    FindIfMissing(myBackgroundImageCanvas, page.Find("Image"));
    FindIfMissing(myMapLine, &page);
    FindIfMissing(myTileButtonsPanel, &page);
    FindIfMissing(myTileButtonsPanel_EditorHelper, &page);
}

void TileCanvas::Sort(int mainOrder, int backgroundOrder) const {
    if (myMainCanvas) myMainCanvas->sortOrder = mainOrder;
    if (myBackgroundImageCanvas) myBackgroundImageCanvas->sortOrder = backgroundOrder;
}

}  // namespace corvel
