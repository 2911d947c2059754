#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Ref.h"

// What a player could see and press on the screen as it is now. Points are screen pixels from the bottom left.

namespace corvel {
class Node;
}

namespace corvel::drive {

struct Seen {
    Ref<Node> node;
    /// The shortest end of the node's path that nothing else in the list shares. Equal paths get "#2", "#3"...
    std::string name;
    /// Without markup. For a target, all the texts on it.
    std::string text;
    /// A sprite's name, such as "icon/gear" or the tile "g_A". For a target, that of the topmost picture on it.
    std::string picture;
    Rect rect;
    /// For a target: where a tap reaches it, and whether it would act on one.
    Vec2 tapPoint{0};
    bool enabled = true;
};

std::vector<Seen> VisibleTexts();
/// In the order in which they are drawn, and without a `name`.
std::vector<Seen> VisiblePictures();
/// Whatever takes presses and is not covered.
std::vector<Seen> VisibleTargets();
/// The names of the open message boxes and feature screens.
std::vector<std::string> OpenPopups();

/// Whether `name` is the last step of `path`, or its last several.
bool PathEndsWith(std::string_view path, std::string_view name);

/// Where to tap the target or other node of that name. Throws, saying why, if there is none, if there are several, or
/// if the tap would land on something else.
Vec2 TapPointOf(std::string_view name);

}  // namespace corvel::drive
