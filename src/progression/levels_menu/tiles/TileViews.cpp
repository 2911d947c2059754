/*
 * Builds the nodes of the map's two kinds of tile and hands their parts to the tile components.
 * Both start in a neutral look, with the text hidden, and change when the map's start signals
 * reach the components. A level tile is wired to a button, while a quest tile has no press wired.
 */
#include "progression/levels_menu/tiles/TileViews.h"

#include <string>

#include "ui/kit/Kit.h"

namespace corvel {
namespace {

const Vec2 tileSize{190};
/// With room for the halo of an open tile.
const Vec2 pictureSize{280};

Animator& AddPulse(Node& pulsing) {
    auto& animator = pulsing.Add<Animator>();
    // Starts and ends at scale 1, with the 1.08 peak halfway through the 0.7 clip, so the loop has
    // no jump.
    const Curve swell{{0, 1}, {0.35F, 1.08F, Ease::InOutSine}, {0.7F, 1, Ease::InOutSine}};
    animator.AddState(TileButtonSlate::pulseState, 0.7F).Scale(pulsing, swell).Loop();
    animator.AddState(TileButtonSlate::restState).Scale(pulsing, 1, 1);
    return animator;
}

}  // namespace

TileButtonSlate& AddTileButton(Node& parent, int number, Vec2 spot) {
    const kit::BareButton button = kit::AddBareButton(parent, "Tile" + std::to_string(number), kit::At(spot, tileSize));
    // The press moves button.body while the pulse scales Face inside it, so the two animations do
    // not write to the same node.
    button.animator.FindClip("pulse")->Nudge(button.body, {{0, {0, 0}}, {0.2F, {0, -10}}, {0.8F, {0, 0}}});
    button.button.Animate_Disabled = true;
    button.button.sound_disabled = true;
    // Stays off until InitializeTileState decides, so a tile that gets no state cannot be pressed.
    button.button.SetInteractable(false);

    Node& face = kit::AddNode(button.body, "Face");
    Animator& pulse = AddPulse(face);
    // After its animator, which must be running when the tile is enabled.
    auto& tile = face.Add<TileButtonSlate>();
    // These fields can be filled after Add because OnCreate only subscribes, and OnEnable does
    // nothing while myState is empty.
    tile.TileNumber = number;
    tile.myButton = button.button;
    tile.myAnimator = pulse;
    tile.TileBeatedImg = Sprite::Load("art/map/tile_beaten");
    tile.TileLockedImg = Sprite::Load("art/map/tile_locked");
    // The order matters, since PictureFor uses the number of completed levels as the index: no
    // suffix for 0, "_4" for 4 or more.
    for (const char* beaten : {"", "_1", "_2", "_3", "_4"}) {
        tile.TileUnlockedImgs.push_back(Sprite::Load(std::string("art/map/open/tile") + beaten));
    }
    tile.TileImage = kit::AddPicture(face, "art/map/tile_locked", kit::Center(pictureSize));
    tile.LevelText = kit::AddLabel(face, std::to_string(number), 84, kit::white, kit::Center({150, 120}, {0, 4}));
    tile.LevelText->GetNode().SetActive(false);
    button.button.OnClick.Add(&tile, &TileButtonSlate::Clicked);
    return tile;
}

MenuLevelQuestSlate& AddQuestTile(Node& parent, int afterTile, Vec2 spot) {
    Node& node = kit::AddNode(parent, "QuestTile", kit::At(spot, {136, 136}));
    auto& tile = node.Add<MenuLevelQuestSlate>();
    tile.TileNumber = afterTile;
    tile.TileCompletedImg = Sprite::Load("emoji/trophy");
    tile.TileUncompletedImg = Sprite::Load("emoji/scroll");
    tile.TileHiddenImg = Sprite::Load("art/map/star_locked");
    const kit::Slab& slab = kit::AddSlab(node, kit::violet, kit::Fill(), kit::corners::tile);
    tile.TileImage = kit::AddPicture(slab.Face(), "emoji/scroll", kit::Fill(18));

    Node& tag = kit::AddPanel(node, kit::ink, 30, kit::At({0.5F, 0}, {190, 100}, {0, -44})).GetNode();
    tile.LevelText = kit::AddLabel(tag, "", 36, kit::white, kit::Fill(4));
    tile.LevelText->SetLineSpacing(0.85F);
    tile.LevelTag = tag;
    // Matches the empty label: InitializeTileState shows the tag once there is a caption.
    tag.SetActive(false);
    return tile;
}

}  // namespace corvel
