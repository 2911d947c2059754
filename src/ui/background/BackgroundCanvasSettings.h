#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/draw/Sprite.h"
#include "engine/resources/Asset.h"

namespace corvel {

class Members;

/// A background, with the colours that suit a puzzle in front of it.
struct Background_Item {
    Asset<Sprite> Background;
    Color TileColor;
    Color UnMarkedText;
    Color MarkedText;
    Color EmptyCellColor;

    void Describe(Members& m);
};

struct BackgroundCanvasSettings {
    /// Not read: the background changes with the rank.
    int numScreensToChange = 0;
    /// One for each rank, over and over.
    std::vector<Background_Item> backgrounds;

    void Describe(Members& m);
};

}  // namespace corvel
