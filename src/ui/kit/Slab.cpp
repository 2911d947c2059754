/*
 * Draws a slab from three shapes that fill its node and are shifted down by different amounts,
 * which `Fit` works out again after a change of size or sink.
 */
#include "ui/kit/Slab.h"

namespace corvel::kit {
namespace {

constexpr float largestRadius = 72;
constexpr float shadowDrop = 8;

}  // namespace

// The order of the fields in the class decides the order of these children, from back to front.
Slab::Slab(Node& node, const Tone& tone, float roundness)
    : shadow(AddNode(node, "Shadow").Add<Shape>(ink.WithAlpha(0.16F)).SetSoftness(6)),
      lip(AddNode(node, "Lip").Add<Shape>(tone.lip)),
      face(AddNode(node, "Face").Add<Shape>(tone.face)),
      tone(tone),
      roundness(roundness) {}

void Slab::SetTone(const Tone& value) {
    tone = value;
    face->SetColor(tone.face);
    lip->SetColor(tone.lip);
}

void Slab::SetSink(float value) {
    sink = value;
    Fit();
}

void Slab::Fit() {
    const float side = std::min(GetNode().Size().x, GetNode().Size().y);
    const float radius = roundness >= corners::round ? Shape::round : std::clamp(side * roundness, 0.0F, largestRadius);
    // A side of 140 gives 10.5: the lip hangs that low, the shadow 18.5. At a sink of 1, face and
    // shadow both meet the lip.
    const float depth = std::clamp(side * 0.075F, 8.0F, 14.0F);
    shadow->SetRadius(radius).GetNode().SetAnchoredPosition({0, -depth - shadowDrop * (1 - sink)});
    lip->SetRadius(radius).GetNode().SetAnchoredPosition({0, -depth});
    face->SetRadius(radius).GetNode().SetAnchoredPosition({0, -depth * sink});
}

Slab& AddSlab(Node& parent, const Tone& tone, const Place& place, float roundness) {
    Node& node = AddNode(parent, "Slab", place);
    return node.Add<Slab>(node, tone, roundness);
}

}  // namespace corvel::kit
