/*
 * Decides when the map's pages may turn, and on which page the map opens. Page requests are
 * filtered here and then passed to the base class, which does the turning. The opening page is
 * chosen when the map raises its initial page signal, to which this class listens until it is
 * disabled.
 */
#include "progression/levels_menu/pages/LevelsMenuScrollManager.h"

#include "game/profile/Profile.h"
#include "game/puzzle_tables/DBReader.h"
#include "progression/levels_menu/LevelsMenuManager_Template.h"
#include "progression/levels_menu/pages/TileCanvas.h"
#include "progression/levels_menu/panel/PopUpPanel_MenuLevel_Template.h"
#include "ui/popups/PopUp.h"

namespace corvel {
namespace {

bool IsMapCovered() {
    const auto panel = PopUpPanel_MenuLevel_Template::i();
    return (panel && panel->isActive()) || PopUp::IsAnyPopUpActive();
}

}  // namespace

void LevelsMenuScrollManager::GoToNextPage() {
    if (NoOrientationChange && !forceNextPage) return;
    // The pass is used up even if the map turns out to be covered and no page turns.
    forceNextPage = false;
    if (!IsMapCovered()) LevelsMenuScrollManager_Template::GoToNextPage();
}

void LevelsMenuScrollManager::GoToPreviousPage() {
    if (!NoOrientationChange && !IsMapCovered()) LevelsMenuScrollManager_Template::GoToPreviousPage();
}

void LevelsMenuScrollManager::CambiaDePaginaINICIAL() {
    if (IsFree()) return;
    const auto profile = Profile::instance();
    const int justOpened = profile ? profile->UnlockTileAnimation() : -1;
    // Tile 5 just opened gives the page of tile 4; tile 1, -1 or a number past the last tile falls
    // back to the last unlocked one.
    const bool afterTile = justOpened >= 2 && justOpened <= DBReader::GetMaxTile();
    GoTo_Instant(WhereIsThisTile(afterTile ? justOpened - 1 : LevelsMenuManager_Template::i()->LastTileUnlocked()));
}

Vec2 LevelsMenuScrollManager::MoneyPosition() const {
    for (const auto& page : TileCanvases()) {
        // Hidden pages are passed over, so that coins fly to a page in view.
        if (page->GetNode().IsActive() && page->MoneyPositionRT) return page->MoneyPositionRT->WorldPosition();
    }
    return GetNode().WorldPosition();
}

void LevelsMenuScrollManager::OnCreate() {
    LevelsMenuScrollManager_Template::OnCreate();
    const auto map = LevelsMenuManager_Template::i();
    if (map) map->OnStartLevelsMenu_5_InitialPage.Add(this, &LevelsMenuScrollManager::CambiaDePaginaINICIAL);
}

void LevelsMenuScrollManager::OnDisable() {
    if (const auto map = LevelsMenuManager_Template::i()) map->OnStartLevelsMenu_5_InitialPage.RemoveAll(this);
    LevelsMenuScrollManager_Template::OnDisable();
}

}  // namespace corvel
