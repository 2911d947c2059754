/*
 * Caps a node's width at its height times the screen's aspect: 1000 high on a 1080 by 1920 screen
 * allows 562.5.
 */
#include "ui/widgets/CanvasChecker.h"

#include "core/util/Extensions.h"
#include "engine/draw/Screen.h"
#include "engine/scene/Node.h"

namespace corvel {

void CanvasChecker::OnEnable() {
    const Vec2 size = GetNode().Size();
    const float widest = size.y * Screen::Size().x / Screen::Size().y;
    if (size.x > widest) Extensions::SetWidth(GetNode(), widest);
}

}  // namespace corvel
