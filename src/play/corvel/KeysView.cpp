/*
 * Assembles the answer row, the keyboard and the layer of flying keys, and wires their nodes to
 * the controllers. The build functions serve as the originals of the pools, so a tile gets its
 * parts and its click handler in one place. Keys and slots consist of a cell, which takes the
 * press, and a body, which carries the picture and the letter.
 */
#include "engine/draw/ToneFilter.h"
#include "play/corvel/BoardViews.h"
#include "play/corvel/CorvelGameParticles.h"
#include "play/corvel/CorvelPreviewController.h"
#include "play/corvel/KeyBoardController.h"
#include "play/corvel/KeyTiles.h"
#include "play/corvel/MusicEffector.h"
#include "play/corvel/TileRow.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

constexpr int mostSlots = 16;
constexpr float slotGap = 0.1F;
constexpr float keyGap = 0.13F;

Image& AddTile(Node& parent, const SpritePtr& sprite = nullptr) {
    // The place is higher than the cell by the tile's lip and shadow. In a square cell it has the
    // sprite's own proportions, so stretching does not distort the tile.
    auto& image = kit::AddNode(parent, "Tile", KeyTiles::InCell()).Add<Image>(sprite);
    image.SetFit(Image::Fit::Stretch);
    return image;
}

Text& AddHiddenLetter(Node& parent) {
    Text& letter = kit::AddLabel(parent, "", 80, kit::white);
    letter.SetEnabled(false);
    return letter;
}

/// Mutes a given key's blue, by which it can be told from a blue key of the player's.
ToneFilter& AddTone(Node& node) {
    auto& tone = node.Add<ToneFilter>();
    tone.strength = 0.3F;
    tone.SetEnabled(false);
    return tone;
}

/// A cell takes presses within its own square, however small, and as fast as they come. Its sound is its note.
kit::BareButton AddCell(Node& parent, std::string name) {
    const kit::BareButton cell = kit::AddBareButton(parent, std::move(name), kit::Center({100, 100}), kit::Reach::Own);
    cell.button.allow_dobleClick_click = true;
    cell.button.Sound_OnDown = false;
    return cell;
}

SingleKeyUI& BuildKey(Node& parent, const SpritePtr& hollow) {
    const kit::BareButton cell = AddCell(parent, "Key");
    // The hollow hangs on the cell, behind the body. The opacity group below covers just the body,
    // so the hollow stays visible when the key fades.
    AddTile(cell.node, hollow).GetNode().MoveToBack();
    auto& key = cell.node.Add<SingleKeyUI>();
    key.BackImg = AddTile(cell.body);
    key.charText = AddHiddenLetter(cell.body);
    key.myButton = cell.button;
    key.myImageRT = key.BackImg->GetNode();
    key.myCanvas = cell.body.Add<OpacityGroup>();
    cell.button.OnClick_zero.Add(&key, &SingleKeyUI::KeyClicked);
    return key;
}

PreviewKeyUI& BuildSlot(Node& parent) {
    const kit::BareButton cell = AddCell(parent, "Slot");
    auto& slot = cell.node.Add<PreviewKeyUI>();
    slot.myBackImage = AddTile(cell.body);
    slot.charText = AddHiddenLetter(cell.body);
    slot.effect = AddTone(cell.body);
    slot.myButton = cell.button;
    slot.myImageRT = slot.myBackImage->GetNode();
    slot.myAnimator = cell.body.Add<Animator>();
    // The tint is reddest at 0.12 seconds and white again at 0.45, just as the shake ends, so no
    // red stays on the slot. The slot is then told through AnimationFinished.
    kit::AddShake(*slot.myAnimator, PreviewKeyUI::wrongState, *slot.myImageRT, 0.45F)
        .Tint(*slot.myBackImage, {{0, kit::white}, {0.12F, Color::Hex(0xFFA0A0)}, {0.45F, kit::white}})
        .OnEnd(Bind(&slot, &PreviewKeyUI::AnimationFinished));
    cell.button.OnClick_zero.Add(&slot, &PreviewKeyUI::KeyClicked);
    return slot;
}

CorvelKeyParticle& BuildFlyingKey(Node& parent) {
    Node& node = parent.AddChild("FlyingKey");
    auto& key = node.Add<CorvelKeyParticle>();
    key.myRT = node;
    key.myImage = node.Add<Image>();
    // The same muting as on a slot, so that a given key can keep its look in flight.
    key.myEffect = AddTone(node);
    key.charText = AddHiddenLetter(node);
    return key;
}

}  // namespace

Node& AddAnswerRow(Node& parent, const SpritePtr& emptySlot, const kit::Place& place) {
    Node& node = kit::AddNode(parent, "Answer", place);
    auto& row = node.Add<CorvelPreviewController>();
    // The hollows have a row of their own, added before the slots so that it lies behind them.
    // Both rows use the same gap, which lets slots and hollows line up.
    Node& hollows = kit::AddNode(node, "Hollows").Add<TileRow>(slotGap).GetNode();
    // All the hollows are made at once, switched off and listed in order in the controller's
    // backs, while slots are built by the pool from BuildSlot.
    for (int slot = 0; slot < mostSlots; ++slot) {
        Node& back = *row.backs.emplace_back(hollows.AddChild("Hollow"));
        AddTile(back, emptySlot);
        back.SetActive(false);
    }
    row.pool_SpawnTo = kit::AddNode(node, "Slots").Add<TileRow>(slotGap).GetNode();
    row.pool_Original = BuildSlot;
    return node;
}

Node& AddKeyboard(Node& parent, const kit::Place& place) {
    Node& node = kit::AddPanel(parent, kit::cream.face.WithAlpha(0.92F), 64, place).GetNode();
    node.SetName("Keyboard");
    const auto addRow = [&node](const char* name, float height) -> TileRow& {
        const kit::Place spot = kit::At({0.5F, height}, {kit::full - 64, 152}, {0, 8});
        return kit::AddNode(node, name, spot).Add<TileRow>(keyGap);
    };
    // The two heights are fractions of the panel, each 0.215 from its middle.
    TileRow& upper = addRow("Upper", 0.715F);
    TileRow& lower = addRow("Lower", 0.285F);
    // Keys are dealt in turn from the upper row, so seven keys make rows of four and three. The
    // lower row takes its tile size from the upper one, which never has fewer keys, so that a
    // shorter row does not get larger tiles.
    lower.sizedLike = upper;

    auto& keyboard = node.Add<KeyBoardController>();
    keyboard.pool_SpawnTo1 = upper.GetNode();
    keyboard.pool_SpawnTo2 = lower.GetNode();
    // Both rows build their keys with the same function. The hollow sprite is made once, here, and
    // shared by all the keys.
    keyboard.pool_OriginalKey1 =
        keyboard.pool_OriginalKey2 = [hollow = KeyTiles::Hollow(kit::ink.WithAlpha(0.1F))](Node& row) -> SingleKeyUI& {
        return BuildKey(row, hollow);
    };
    return node;
}

void AddFlyingKeys(Node& parent) {
    Node& node = kit::AddNode(parent, "FlyingKeys");
    auto& flights = node.Add<CorvelGameParticles>();
    flights.keys_AnimationTime = 0.2F;
    // Sideways the flight speeds up and slows down, while vertically it starts fast and slows, so
    // a key that moves both ways follows a curve and not a straight line.
    flights.keys_AnimationCurveX = Ease::InOutSine;
    flights.keys_AnimationCurveY = Ease::OutQuad;
    flights.particleKey_pool_original = BuildFlyingKey;
    // The flying keys are spawned under the node that holds their controller.
    flights.particleKey_pool_spawnTo = node;
    node.Add<MusicEffector>();
}

}  // namespace corvel
