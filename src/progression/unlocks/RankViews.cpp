/*
 * Builds animated pieces of the rank screens node by node: a banner of letter tiles, a medal and
 * three drawers. The banner makes a new row from the current translation each time it is enabled,
 * then scales it to its place. The drawers share one card layout from AddDrawer; each puts its own
 * reward component on the card and hands it the picture and labels to work with. They start
 * hidden, and showing one is left to the caller.
 */
#include "progression/unlocks/RankViews.h"

#include <array>

#include "core/localization/Localization.h"
#include "engine/scene/Template.h"
#include "game/currency/CurrencyManager.h"
#include "platform/Unicode.h"
#include "progression/unlocks/PopUpNewLevel_Reward.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

// A tile of 150 on a step of 158 leaves a gap of 8 between neighbours.
constexpr float tileSide = 150;
constexpr float tileStep = 158;
constexpr float spaceStep = 56;

// The index alone sets a tile's colour, tilt and delay. Colours repeat after four tiles, and the
// tilt alternates between -4 and 4 degrees.
void AddDroppingTile(Node& row, char32_t letter, size_t index, float x) {
    constexpr std::array tones{kit::green, kit::pink, kit::orange, kit::blue};
    const kit::Place place = kit::At({0, 0.5F}, Vec2(tileSide), {x, 0});
    Node& tile = kit::AddLetterTile(row, ToUtf8(letter), tones[index % tones.size()], place).node;
    const float tilt = index % 2 == 0 ? -4 : 4;
    // Each tile starts 0.045 s after the one before and swells 0.75 s after its own start. Tile 0
    // drops at 0.08 and swells at 0.83; tile 3 drops at 0.215 and swells at 0.965.
    const float start = 0.08F + 0.045F * static_cast<float>(index);
    const float wave = start + 0.75F;

    auto& animator = tile.Add<Animator>();
    // The state has to last until the final scale key at wave + 0.4, so later tiles have longer
    // clips: 1.23 s for tile 0, 1.365 s for tile 3.
    AnimationClip& drop = animator.AddState("drop", wave + 0.4F);
    // The tile comes in turned six times its tilt the other way, for example from 24 to -4
    // degrees, and is back at its normal size after the swell.
    kit::Enter(drop, tile, kit::Entrance::FromAbove, start)
        .Rotate(tile, {{start, tilt * -6}, {start + kit::enterSeconds, tilt, Ease::OutBack}})
        .Scale(tile, {{wave, 1}, {wave + 0.14F, 1.16F, Ease::OutQuad}, {wave + 0.4F, 1, Ease::OutBack}});
    animator.StartIn("drop");
}

Node& BuildTileRow(Node& parent, const std::string& word) {
    Node& row = parent.AddChild("Tiles");
    float width = 0;
    // Goes by code points, not bytes, so that a letter that takes several bytes in UTF-8 still
    // gets one tile.
    for (const char32_t letter : ToCodePoints(ToUpper(word))) {
        // The index is the number of tiles so far, so a space uses up neither a colour nor a
        // delay. For "AB C" the tiles stand at 79, 237 and 451, and C has index 2.
        if (!IsWhiteSpace(letter)) AddDroppingTile(row, letter, row.ChildCount(), width + tileStep / 2);
        width += IsWhiteSpace(letter) ? spaceStep : tileStep;
    }
    // An empty word still gets the width of one step, since Fit divides by the row's size.
    return row.SetSize({std::max(width, tileStep), tileSide});
}

/// A cream card: a picture on a tint, and beside it a heading over a line.
struct Drawer {
    // These refer to parts that the scene holds, so a Drawer can be dropped once its parts are
    // handed on.
    Node& node;
    Animator& animator;
    Node& frame;
    Image& picture;
    LocalizationText& heading;
    LocalizationText& line;
};

Drawer AddDrawer(Node& parent, std::string name, const std::string& heading, Color tint, const Action& opened) {
    Node& node = kit::AddNode(parent, std::move(name));
    // Hidden from the start, because the three drawers lie in the same place.
    node.SetActive(false);
    Node& face = kit::AddSlab(node, kit::cream, kit::Fill(), kit::corners::tile).Face();
    Node& frame = kit::AddPanel(face, tint, 48, kit::Left({232, 232}, {24, 0})).GetNode();
    Animator& animator = kit::Arrive(node);
    // Hooked to the entrance clip, so the callback runs when the card comes in, not when it is
    // built.
    if (opened) animator.FindClip("enter")->OnEnter(opened);
    // A braced list is evaluated from left to right, so the picture, heading and line are added in
    // that order. The order must match Drawer's fields.
    return {node,
            animator,
            frame,
            kit::AddPicture(frame, "", kit::Fill(20)),
            kit::AddLabel(face, heading, 60, kit::ink, kit::Inset(280, 32, 28, 156)),
            kit::AddSentence(face, "", kit::Inset(280, 32, 126, 28), 44)};
}

// The heading starts blank here and is handed over as the next level's text, in a smaller size
// than the shared 60.
PopUpNewLevel_Reward& AddNextDrawer(Node& parent, const Action& opened) {
    const Drawer drawer = AddDrawer(parent, "NextUnlock", "", kit::sand, opened);
    auto& reward = drawer.node.Add<PopUpNewLevel_Reward>();
    reward.RewardImage = drawer.picture;
    reward.NextLevel_text = drawer.heading;
    reward.tip = drawer.line;
    drawer.heading.SetFontSize(48);
    return reward;
}

PopUpNewLevel_Reward& AddUnlockedDrawer(Node& parent, const Action& opened) {
    using Reward = PopUpNewLevel_Reward_Unlock;
    const Drawer drawer = AddDrawer(parent, "Unlocked", "<UNLOCKED>", kit::CardTint(2), opened);
    auto& reward = drawer.node.Add<Reward>();
    reward.RewardImage = drawer.picture;
    reward.tip = drawer.line;
    const kit::Pill bonus = kit::AddPill(drawer.frame, "", kit::white, kit::BottomRight({130, 76}, {-14, -8}));
    reward.Bonus = bonus.node;
    reward.BonusText = bonus.label;
    // The keys are the currencies in which the catalogue's free items are paid.
    reward.colorDic = {{CurrencyManager::BULLSEYE, kit::pink.face}, {CurrencyManager::ROCKET, kit::blue.face}};

    // The moment of opening. The picture shakes and shrinks to 0.8 until then; the sound, the
    // change of picture and the sparkles all fall on it, while the picture is upright and
    // smallest. It then jumps to 1.45 and settles at 1 as the state ends.
    constexpr float opens = 0.6F;
    Node& picture = drawer.picture.GetNode();
    drawer.animator.AddState("unlock", 1.1F)
        .Rotate(picture, {{0.1F, 0}, {0.2F, 8}, {0.3F, -8}, {0.4F, 10}, {0.5F, -10}, {opens, 0}})
        .Scale(picture, {{0.3F, 1}, {opens, 0.8F}, {0.75F, 1.45F, Ease::OutQuad}, {1.1F, 1, Ease::OutBack}})
        .Event(opens, Bind(&reward, &Reward::ANIMATOR_PlayUnlockSound))
        .Event(opens, Bind(&reward, &Reward::ANIMATOR_SetImageToUnlocked))
        .Event(opens, Bind(&kit::AddSparkles(drawer.frame, 280), &ParticleEmitter::Play));
    // Waits for the entrance to finish, so the card is in place before the picture starts to
    // shake.
    drawer.animator.AddTransition("enter", "unlock").AtEnd();
    return reward;
}

PopUpNewLevel_Reward& AddCoinsDrawer(Node& parent, const Action& opened) {
    const Drawer drawer = AddDrawer(parent, "RankCoins", "", kit::CardTint(2), opened);
    auto& reward = drawer.node.Add<PopUpNewLevel_Reward_RouletteLocked>();
    reward.MoneyText = drawer.heading;
    drawer.heading.SetFontSize(80);
    drawer.line.Key = "<RANK_COINS>";
    drawer.picture.SetSprite(Sprite::Load("art/coins/pile"));
    // This drawer has no "unlock" state to set off its sparkles, so they play as soon as it is
    // enabled.
    kit::AddSparkles(drawer.frame, 240).playsOnEnable = true;
    return reward;
}

}  // namespace

void TileBanner::OnEnable() {
    // The old row is replaced, not reused: the new one follows the current language and its tiles
    // drop in again. Hiding it first keeps it out of sight even if its destruction takes effect
    // later.
    if (row) {
        row->SetActive(false);
        row->Destroy();
    }
    row = Instantiate(BuildTileRow, GetNode(), Localization::TranslateNoError(key));
    Fit();
}

void TileBanner::Fit() const {
    // A resize can come before the first enable, when there is no row yet.
    if (!row) return;
    const Vec2 scales = GetNode().Size() / row->Size();
    // The smaller ratio keeps the whole word inside without distortion. Five letters make a row of
    // 790 by 150; in a place of 395 by 150 the ratios are 0.5 and 1, so it is drawn at half size.
    // A roomy place enlarges it.
    row->SetScale(std::min(scales.x, scales.y));
}

TileBanner& AddTileBanner(Node& parent, std::string key, const kit::Place& place) {
    auto& banner = kit::AddNode(parent, "Banner", place).Add<TileBanner>();
    banner.key = std::move(key);
    return banner;
}

// Returns the blank label, into which the caller writes the rank.
Text& AddRankMedal(Node& parent, const kit::Place& place) {
    Node& medal = kit::AddPicture(parent, "art/rank_medal", place).GetNode();
    medal.SetName("Medal");
    Text& rank = kit::AddLabel(medal, "", 220, kit::ink, kit::Area({0.29F, 0.38F}, {0.71F, 0.78F}));
    rank.SetWraps(false);
    auto& animator = medal.Add<Animator>();
    // The medal grows from nothing between 0.1 and 0.5 s and goes on swinging until 1.2 s. The
    // sparkles start at 0.35 s, while it is still growing.
    animator.AddState("swing", 1.2F)
        .Scale(medal, {{0.1F, 0}, {0.5F, 1, Ease::OutBack}})
        .Rotate(medal, {{0.1F, 30}, {1.2F, 0, Ease::OutElastic}})
        .Event(0.35F, Bind(&kit::AddSparkles(medal, 460), &ParticleEmitter::Play));
    animator.StartIn("swing");
    return rank;
}

void AddDrawers(PopUpNewLevel_Inner_Unlock& view, const kit::Place& place, const Action& opened) {
    Node& drawers = kit::AddNode(view.GetNode(), "Drawers", place);
    view.NoUnlock = AddNextDrawer(drawers, opened);
    view.Unlock = AddUnlockedDrawer(drawers, opened);
    view.NoRoulette = AddCoinsDrawer(drawers, opened);
}

}  // namespace corvel
