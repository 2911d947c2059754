#pragma once

#include "engine/scene/Component.h"

namespace corvel {

class Mesh;

/// While enabled, gets to change the mesh of the graphic on its node each time that it is built.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) = 0;

protected:
    void OnEnable() override { MarkGraphicsDirty(); }
    void OnDisable() override { MarkGraphicsDirty(); }

private:
    void MarkGraphicsDirty();
};

}  // namespace corvel
