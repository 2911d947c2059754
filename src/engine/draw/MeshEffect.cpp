/*
 * Marks the graphics on an effect's node dirty, so that switching the effect rebuilds their
 * meshes.
 */
#include "engine/draw/MeshEffect.h"

#include "engine/draw/Graphic.h"

namespace corvel {

void MeshEffect::MarkGraphicsDirty() {
    for (Component& component : GetNode().Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(&component)) graphic->MarkDirty();
    }
}

}  // namespace corvel
