#pragma once

// What the win popup and the new-rank popup are both made of.

#include <string>

#include "progression/unlocks/PopUpNewLevel_Inner.h"
#include "ui/kit/Place.h"

namespace corvel {

inline const Vec2 drawerSize{900, 280};

/// A word in coloured tiles, which drop in one by one whenever it is switched on. It is as large as fits its place.
class TileBanner : public Component {
public:
    std::string key;

protected:
    void OnEnable() override;
    void OnResized() override { Fit(); }

private:
    void Fit() const;

    Ref<Node> row;
};
TileBanner& AddTileBanner(Node& parent, std::string key, const kit::Place& place);

/// A medal that shows the rank, and swings in whenever it is switched on.
Text& AddRankMedal(Node& parent, const kit::Place& place);

/// The view's three drawers, hidden, in one place of `drawerSize`. `opened` runs as one of them comes in.
void AddDrawers(PopUpNewLevel_Inner_Unlock& view, const kit::Place& place, const Action& opened = nullptr);

}  // namespace corvel
