#pragma once

#include <vector>

#include "core/util/Singleton.h"
#include "engine/draw/Graphic.h"

namespace corvel {

/// Switches the graphics on and below its node on and off together.
class GraphicDisabler : public SingletonNonPersistant<GraphicDisabler> {
public:
    std::vector<Ref<Graphic>> graphics;

    /// Regenerates the list first.
    void SetGraphics(bool active);
    /// Takes the graphics of the active nodes.
    void RegenerateList();
    /// Adds the node's own enabled graphics, until the list is next regenerated.
    void RegisterGraphics(const Node& node);
};

}  // namespace corvel
