/*
 * Gathers the graphics below a node and switches them together, from a list rebuilt on each
 * switch.
 */
#include "ui/widgets/GraphicDisabler.h"

namespace corvel {

void GraphicDisabler::SetGraphics(bool active) {
    // Replaces the list, so graphics added by `RegisterGraphics` are switched only if the search
    // finds them too.
    RegenerateList();
    for (auto graphic = graphics.rbegin(); graphic != graphics.rend(); ++graphic) (*graphic)->SetEnabled(active);
}

void GraphicDisabler::RegenerateList() {
    const std::vector<Graphic*> found = GetNode().GetAllInChildren<Graphic>();
    graphics.assign(found.begin(), found.end());
}

void GraphicDisabler::RegisterGraphics(const Node& node) {
    for (Component& component : node.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(&component);
        if (graphic && graphic->IsEnabled()) graphics.emplace_back(graphic);
    }
}

}  // namespace corvel
