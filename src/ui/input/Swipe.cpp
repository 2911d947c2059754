/*
 * Turns a swipe into its name. The switch has no default, which lets a compiler warn of an
 * unhandled direction; `None` and values outside the enum both end as "None".
 */
#include "ui/input/Swipe.h"

namespace corvel {

std::string_view NameOf(Swipe swipe) {
    switch (swipe) {
        case Swipe::None: break;
        case Swipe::Up: return "Up";
        case Swipe::Down: return "Down";
        case Swipe::Left: return "Left";
        case Swipe::Right: return "Right";
        case Swipe::UpLeft: return "UpLeft";
        case Swipe::UpRight: return "UpRight";
        case Swipe::DownLeft: return "DownLeft";
        case Swipe::DownRight: return "DownRight";
    }
    return "None";
}

}  // namespace corvel
