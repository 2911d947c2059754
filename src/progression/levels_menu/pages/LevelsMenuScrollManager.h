#pragma once

#include "progression/levels_menu/pages/LevelsMenuScrollManager_Template.h"

namespace corvel {

/// Corvel's pages: they open where the player is, and stand still under the tile panel and under popups.
class LevelsMenuScrollManager : public LevelsMenuScrollManager_Template {
public:
    /// Lets one request for the next page through while `NoOrientationChange` is set.
    bool forceNextPage = false;

    void GoToNextPage() override;
    void GoToPreviousPage() override;
    /// Shows the page of the tile that has just been completed, or else that of the last open one.
    void CambiaDePaginaINICIAL();
    /// Where flying coins land, in the world.
    Vec2 MoneyPosition() const;

protected:
    void OnCreate() override;
    void OnDisable() override;
};

}  // namespace corvel
