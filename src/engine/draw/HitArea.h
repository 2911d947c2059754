#pragma once

#include "engine/draw/Graphic.h"

namespace corvel {

/// Catches the pointer and draws nothing.
class HitArea : public Graphic {
public:
    HitArea() { catchesHits = true; }

protected:
    void BuildMesh(Mesh&, const MeshContext&) override {}
};

}  // namespace corvel
