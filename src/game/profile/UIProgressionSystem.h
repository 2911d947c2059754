#pragma once

#include <array>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace corvel {

class Graphic;
class Text;
struct GEvent_Data_Exp;

/// The bar that shows the levels done in the present tile. Any of its parts may be left out.
class UIProgressionSystem : public Component {
public:
    /// Without it the bar only refreshes.
    bool isAnimated = false;
    /// These show the rank, and the one after it.
    Ref<Text> levelText;
    Ref<Text> nextLevelText;
    /// The fill, whose node is resized. A full bar is as wide as its parent.
    Ref<Graphic> expImage;
    float animatedTime = 0.5F;
    /// Set only in the win popup: plays the popup's animation of a new rank.
    Action popUpWin;
    /// One point for each level of a tile, each in a parent of its own.
    std::vector<Ref<Graphic>> levelsPoints;
    /// For a level that is not done, done, and just done.
    std::array<Color, 3> levelsColors;

    /// Shows the profile as it is now.
    void InitExperienceData();

protected:
    void OnCreate() override;

private:
    void OnExperience(GEvent_Data_Exp& info);
    Task AnimateFill(int exp, bool newLevel);
    void ShowPoints(int exp) const;
    float defaultWidth() const;
    float WidthOf(int exp) const;
    void SetFillWidth(float width) const;

    /// The tile's size at the last refresh, which is the tile that the bar shows.
    int shownTileSize = 0;
};

}  // namespace corvel
