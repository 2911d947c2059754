/*
 * Builds the small composite widgets of the kit: tiles, pills, counters, cards and bars. The
 * builders place a node, hang shapes, pictures and labels under it, and return references to those
 * parts. Some start from a simpler one and adjust it, as the badge and the price tag do with
 * `AddPill`, so a change there reaches them too.
 */
#include "ui/kit/Pieces.h"

#include <array>

#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LinearLayout.h"
#include "ui/kit/Clips.h"

namespace corvel::kit {
namespace {

/// Is shortened instead of cut off, so that its end stays round.
class RoundFill : public Shape {
public:
    explicit RoundFill(Color color) : Shape(color, Shape::round) {}

protected:
    void BuildMesh(Mesh& mesh, const MeshContext& context) override {
        if (FillAmount() <= 0) return;
        MeshContext filled = context;
        // Grows from a circle to the full length: at 0.5, a bar of 400 by 50 is 225 long. As the
        // lerp never gets below the circle, an amount of 0 has to be left out above.
        filled.rect.max.x = context.rect.min.x + Lerp(context.rect.Height(), context.rect.Width(), FillAmount());
        Shape::BuildMesh(mesh, filled);
    }
};

}  // namespace

LetterTile AddLetterTile(Node& parent, const std::string& letter, const Tone& tone, const Place& place) {
    Slab& slab = AddSlab(parent, tone, place, corners::tile);
    LocalizationText& label = AddLabel(slab.Face(), letter, 240, tone.text, Area({0.06F, 0.12F}, {0.94F, 0.88F}));
    label.ShrinkToFit(smallestText / 2);
    return {slab.GetNode(), slab, label};
}

Node& AddLogo(Node& parent, const Place& place) {
    constexpr std::string_view name = "CORVEL";
    constexpr std::array tones{green, pink, orange, blue, pink, green};
    Node& logo = AddRoom(parent, {960, 160}, {960, 160}, place);
    for (size_t index = 0; index < name.size(); ++index) {
        const auto step = static_cast<float>(index);
        // Centres run from -400 to 400. A tile of 150 turned by 4 degrees takes up about 160, so
        // the six fill the 960 of the room. `tones` needs an entry for every letter.
        const Place spot = Center({150, 150}, {(step - 2.5F) * 160, 0});
        Node& tile = AddLetterTile(logo, std::string(1, name[index]), tones[index], spot).node;
        Arrive(tile.SetRotation(index % 2 == 0 ? -4 : 4), Entrance::Pop, step * 0.05F);
    }
    // `AddRoom` returns the inner node, which `Room` scales; the caller gets the outer one, which
    // has the place.
    return *logo.Parent();
}

Pill AddPill(Node& parent, const std::string& text, Color color, const Place& place, int size) {
    auto& shape = AddNode(parent, "Pill", place).Add<Shape>(color, Shape::round);
    return {shape.GetNode(), shape, AddLabel(shape.GetNode(), text, size, white, Inset(24, 24, 2, 2))};
}

Pill AddBadge(Node& parent, const std::string& text, Color color) {
    const Vec2 least{60, 60};
    const Pill badge = AddPill(parent, text, color, At({1, 1}, least, {12, -4}), 36);
    // Has to follow `AddPill`, which puts the pivot in the middle. Now the right edge stays 12
    // beyond the corner while the width changes.
    badge.node.SetPivot({1, 0.5F}).SetName("Badge");
    badge.label.SetWraps(false);
    // The text and 16 on each side make the width, but at least 60: a label of 50 gives 82, one of
    // 20 still 60. Any layout on the parent passes the badge over, so it keeps to its corner.
    auto& layout = badge.node.Add<HorizontalLayout>();
    layout.SetPadding({.left = 16, .right = 16});
    badge.node.Add<LayoutElement>().SetMinSize(least).SetIgnoresLayout(true);
    badge.node.Add<ContentSizeFitter>(SizeFit::Preferred, SizeFit::Unconstrained);
    Arrive(badge.node);
    return badge;
}

PriceTag AddPriceTag(Node& parent, const std::string& price) {
    const Pill pill = AddPill(parent, price, ink, At({0.5F, 0}, {156, 60}, {0, -4}), 38);
    // Replaces the insets from `AddPill`: the coin ends at 10 + 46 = 56.
    Put(pill.label.GetNode(), Inset(58, 14, 2, 2));
    return {pill, AddPicture(pill.node, "emoji/coin", Left({46, 46}, {10, 0}))};
}

Counter AddCounter(Node& parent, std::string name, std::string_view sprite, const Place& place) {
    const SlabButton base = AddSlabButton(parent, std::move(name), cream, place, corners::round);
    Node& face = base.slab.Face();
    Image& icon = AddPicture(face, sprite, Left({106, 106}, {-6, 0}));
    // The picture ends at 100, and the plus begins 84 from the right edge.
    LocalizationText& amount = AddLabel(face, "0", 54, ink, Inset(100, 88, 4, 4));
    Node& plus = AddPanel(face, green.face, Shape::round, Right({70, 70}, {14, 0})).GetNode();
    AddPicture(plus, "icon/plus-bold", Fill(14));
    return {{{base, amount}, icon}, plus};
}

PictureCard AddPictureCard(Node& parent, std::string_view sprite, Color tint, const Place& place) {
    Slab& slab = AddSlab(parent, cream, place, corners::card);
    // Measured once, here, so the inner corners don't follow a later change of size, unlike the
    // slab's own. A side of 300 gives 25.5; one of 100 is raised to 16.
    const float side = std::min(slab.GetNode().Size().x, slab.GetNode().Size().y);
    Shape& inside =
        AddPanel(slab.Face(), tint, std::clamp(side * 0.085F, 16.0F, 44.0F), Area(Vec2(0.04F), Vec2(0.96F)));
    return {slab.GetNode(), slab, inside, AddPicture(inside.GetNode(), sprite, Area(Vec2(0.12F), Vec2(0.88F)))};
}

Color CardTint(size_t index) {
    constexpr std::array<uint32_t, 5> tints{0xD8EBFF, 0xFFE1EA, 0xFFEFC2, 0xDCF3E0, 0xE9E1FF};
    // Wraps around: 7 gives the tint at 2.
    return Color::Hex(tints[index % tints.size()]);
}

ProgressBar AddProgressBar(Node& parent, const Place& place, const Tone& tone) {
    Node& node = AddNode(parent, "Progress", place);
    auto& track = node.Add<Shape>(softInk, Shape::round);
    auto& fill = AddNode(node, "Fill", Fill(5)).Add<RoundFill>(tone.face);
    fill.SetFillAmount(0);
    return {node, track, fill, AddHeadline(node, "", 36)};
}

}  // namespace corvel::kit
