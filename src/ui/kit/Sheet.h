#pragma once

#include <string>

#include "ui/kit/Buttons.h"
#include "ui/kit/Canvases.h"
#include "ui/widgets/Template_Animation_UIPanel.h"

namespace corvel::kit {

/// A veil over the whole window, on a canvas of its own: the start of any popup.
struct Overlay : ScreenCanvas {
    Shape& veil;
    /// On `root`, as `Arrive` makes it: "enter" plays whenever the popup is switched on, unless it is given to
    /// `DriveBy`. Add to its clips with `Enter` and `Exit`.
    Animator& animator;
};
Overlay AddOverlay(Node& parent, std::string name, int order = layer::popUps);

/// For a screen that waits for its entrance and its exit. Call it once the two clips are complete.
Template_Animation_UIPanel& AddAnimationPanel(const Overlay& overlay);

/// The usual popup: a cream sheet with a violet title and a pink close button, named "Close", which is not yet wired.
struct Sheet : Overlay {
    /// The whole sheet, which pops in and out.
    Node& panel;
    /// What is left for the contents: 100 narrower and 170 lower than the sheet.
    Node& body;
    Slab& titleSlab;
    LocalizationText& title;
    TButton& close;
};

struct SheetSize {
    Vec2 upright{920, 1240};
    /// Up to 1700 by 900 fits as it is; a larger sheet is scaled down. Without one, the upright size is used.
    std::optional<Vec2> wide;
};

/// The default size, for a sheet that holds a list.
inline const SheetSize listSheet{{920, 1240}, Vec2(1100, 900)};

Sheet AddSheet(Node& parent, std::string name, const std::string& title, const SheetSize& size = listSheet,
               int order = layer::popUps);

}  // namespace corvel::kit
