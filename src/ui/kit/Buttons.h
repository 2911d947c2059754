#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/widgets/Toggle.h"
#include "ui/input/TButton.h"
#include "ui/kit/Basics.h"
#include "ui/kit/Slab.h"

namespace corvel::kit {

// Every button has a hit area of at least `touchSize` each way, and an animator with the states "pulse" and "shake".
// They move only what is inside the button's node, which is free to be placed and animated. Tests press it by `name`.

/// A button without a look: what it shows goes under `body`.
struct BareButton {
    Node& node;
    TButton& button;
    Animator& animator;
    Node& body;
};
/// A button in a tight row reaches no further than its own rectangle, or it would take its neighbours' presses.
enum class Reach { TouchSize, Own };
BareButton AddBareButton(Node& parent, std::string name, const Place& place, Reach reach = Reach::TouchSize);

/// An empty slab that sinks when pressed: what it shows goes under `slab.Face()`.
struct SlabButton : BareButton {
    Slab& slab;

    /// While the button is not interactable it turns grey, and answers a press with a shake.
    void GreyWhenOff() const;
};
SlabButton AddSlabButton(Node& parent, std::string name, const Tone& tone, const Place& place,
                         float roundness = corners::button);

/// The lettering is sized to the button: 520 by 150 suits a popup, 620 by 190 the main button of a screen.
struct TextButton : SlabButton {
    LocalizationText& label;
};
TextButton AddButton(Node& parent, std::string name, const std::string& text, const Tone& tone, const Place& place);

/// Round, and usually 124 across. An "icon/" sprite takes the tone's text colour; any other is shown as it is.
struct IconButton : SlabButton {
    Image& icon;
};
IconButton AddIconButton(Node& parent, std::string name, std::string_view sprite, const Tone& tone, const Place& place);

struct PictureButton : TextButton {
    Image& icon;
};
/// With a picture to the left of the text.
PictureButton AddPictureButton(Node& parent, std::string name, std::string_view sprite, const std::string& text,
                               const Tone& tone, const Place& place);
/// A cream square, usually 200 across, with a picture over a caption.
PictureButton AddTileButton(Node& parent, std::string name, std::string_view sprite, const std::string& caption,
                            const Place& place);

/// The two looks of a switch, usually 176 by 96, for an owner that shows one and hides the other. It starts as on.
struct SwitchButton : BareButton {
    Node& on;
    Node& off;
};
SwitchButton AddSwitchButton(Node& parent, std::string name, const Place& place);

/// A switch that turns itself over.
Toggle& AddToggle(Node& parent, std::string name, const Place& place);

}  // namespace corvel::kit
