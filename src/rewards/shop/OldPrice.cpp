/*
 * Draws a label with a slightly slanted bar across it, for the price that a sale replaces.
 */
#include "rewards/shop/OldPrice.h"

#include "engine/layout/ContentSizeFitter.h"
#include "ui/kit/Basics.h"

namespace corvel {

Text& AddOldPrice(Node& parent, int size, const kit::Place& place) {
    Text& price = kit::AddLabel(parent, "", size, kit::softInk, place);
    price.SetWraps(false);
    Node& node = price.GetNode();
    node.SetName("OldPrice");
    node.Add<ContentSizeFitter>(SizeFit::Preferred, SizeFit::Unconstrained);
    // The bar is as long as the fitted text and a twelfth of its size thick: about 2.8 for size
    // 34.
    const Vec2 stroke{kit::full, static_cast<float>(size) / 12};
    kit::AddPanel(node, kit::pink.face, Shape::round, kit::Center(stroke)).GetNode().SetRotation(6);
    return price;
}

}  // namespace corvel
