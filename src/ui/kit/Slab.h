#pragma once

#include <string>

#include "engine/draw/Shape.h"
#include "ui/kit/Place.h"
#include "ui/kit/Theme.h"

namespace corvel::kit {

/// The radius of a slab's corners, as a fraction of its shorter side.
namespace corners {
inline constexpr float card = 0.12F;
inline constexpr float tile = 0.24F;
inline constexpr float button = 0.36F;
inline constexpr float round = 0.5F;
}  // namespace corners

/// A face that fills the node, with a darker lip and a soft shadow hanging below. Corners and lip follow its size.
class Slab : public Component {
public:
    /// Builds its three shapes under `node`, to which it is then added.
    Slab(Node& node, const Tone& tone, float roundness);

    /// What is written on the slab goes under this node, and sinks with it.
    Node& Face() const { return face->GetNode(); }
    Shape& FaceShape() const { return *face; }
    Shape& LipShape() const { return *lip; }

    const Tone& GetTone() const { return tone; }
    /// Colours the slab, not what is on it.
    void SetTone(const Tone& value);
    /// From 0, at rest, to 1, pressed flat.
    void SetSink(float value);

protected:
    void OnEnable() override { Fit(); }
    void OnResized() override { Fit(); }

private:
    void Fit();

    Ref<Shape> shadow;
    Ref<Shape> lip;
    Ref<Shape> face;
    Tone tone;
    float roundness;
    float sink = 0;
};

Slab& AddSlab(Node& parent, const Tone& tone, const Place& place = Fill(), float roundness = corners::button);

}  // namespace corvel::kit
