#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace corvel {

class Members;

/// How one page of the map looks. Points are fractions of its land on an upright screen, where the path leads upward;
/// on a wide one the land is laid on its side, and the path leads to the right.
struct Landscape {
    struct Prop {
        std::string Sprite;
        Vec2 At{0};
        float Size = 0;

        void Describe(Members& m);
    };

    /// A text key.
    std::string Name;
    Color SkyTop, SkyBottom;
    /// The size of the stars, flakes or ripples that are strewn round the land. Zero gives clouds.
    Vec2 Specks{0};
    Color Ground, Shore, Patch, Path;
    std::vector<Vec2> Outline;
    /// The outline keeps its corners.
    bool Jagged = false;
    std::vector<Vec2> Tiles;
    /// The number of the tile that a quest tile follows, if one is on this page.
    int QuestAfter = 0;
    Vec2 QuestAt{0};
    std::vector<Prop> Scenery;

    void Describe(Members& m);
};

/// settings/Landscapes.json. Tiles are numbered on from page to page.
struct Landscapes {
    std::vector<Landscape> Pages;

    /// Null if the file is missing.
    static std::shared_ptr<const Landscapes> Load();
    void Describe(Members& m);
};

}  // namespace corvel
