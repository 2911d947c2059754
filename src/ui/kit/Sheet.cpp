/*
 * Builds popups in two steps. The overlay comes first, with its veil and its fade, and the sheet
 * goes inside it. The overlay's animator holds the clips, to which the sheet adds its panel, so
 * that both come and go together.
 */
#include "ui/kit/Sheet.h"

#include "ui/kit/Clips.h"

namespace corvel::kit {
namespace {

/// The title and the close button stick out of the sheet, which is lowered to make up for them.
const Vec2 surround{100, 180};
const Vec2 lowered{0, -24};

}  // namespace

Overlay AddOverlay(Node& parent, std::string name, int order) {
    const ScreenCanvas canvas = AddCanvas(parent, std::move(name), order);
    return {canvas, AddVeil(canvas.back), Arrive(canvas.root, Entrance::Fade)};
}

Template_Animation_UIPanel& AddAnimationPanel(const Overlay& overlay) {
    auto& panel = overlay.root.Add<Template_Animation_UIPanel>();
    // Both clips must exist, as the results are dereferenced.
    panel.UseClips(*overlay.animator.FindClip("enter"), *overlay.animator.FindClip("exit"));
    return panel;
}

Sheet AddSheet(Node& parent, std::string name, const std::string& title, const SheetSize& size, int order) {
    const Overlay overlay = AddOverlay(parent, std::move(name), order);
    const Vec2 wide = size.wide.value_or(size.upright);
    // The default sheet asks for 1020 by 1420 upright. Lowered by 24, it has 114 above it, of
    // which the title takes 70.
    Node& room = AddRoom(overlay.content, size.upright + surround, wide + surround);
    Node& panel = AddNode(room, "Sheet", Center(size.upright, lowered).Wide(Center(wide, lowered)));
    Enter(*overlay.animator.FindClip("enter"), panel);
    Exit(*overlay.animator.FindClip("exit"), panel);

    // A touch on the sheet is not a touch outside it.
    AddSlab(panel, cream, Fill(), corners::tile).FaceShape().catchesHits = true;
    Node& body = AddNode(panel, "Body", Inset(50, 50, 120, 50));
    Slab& titleSlab = AddSlab(panel, violet, At({0.5F, 1}, {620, 140}));
    LocalizationText& heading = AddLabel(titleSlab.Face(), title, 76, white, Inset(32, 32, 12, 12));
    heading.GetNode().SetName("Title");
    // Its middle is 48 in and 28 down from the corner, so it sticks out 14 to the right and 34 at
    // the top.
    const IconButton close = AddIconButton(panel, "Close", "icon/x-bold", pink, At({1, 1}, {124, 124}, {-48, -28}));
    return {overlay, panel, body, titleSlab, heading, close.button};
}

}  // namespace corvel::kit
