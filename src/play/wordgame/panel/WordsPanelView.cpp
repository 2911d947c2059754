/*
 * Builds the nodes of the panel and of the flying letters, and wires them to their components.
 * AddWordsPanel and AddFlyingLetters each set up a controller and hand it a builder function as a
 * template, from which rows, cells and flying letters are made for the pools. The state and flag
 * names given to a cell's animators are the strings that UILetter plays and sets, so both sides
 * have to change together. Fitting relies on the tree built here, with the main word and the
 * columns as siblings under one parent.
 */
#include "play/wordgame/panel/WordsPanelView.h"

#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LinearLayout.h"
#include "play/wordgame/panel/InnerLetter.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

constexpr float cellSpacing = 10;
constexpr float columnSpacing = 80;
constexpr const char* emptyCell = "art/cell/empty";
constexpr const char* foundCell = "art/cell/found";

/// Sized by its tile, and centred on the tile's face.
Text& AddCellLetter(Node& tile) {
    Text& letter = kit::AddLabel(tile, "", 96, kit::white, kit::Area({0.08F, 0.04F}, {0.92F, 1}));
    letter.ShrinkToFit(kit::smallestText / 2);
    return letter;
}

/// A golden flash, in which the letter appears.
Animator& AddHintPicture(Node& parent, UILetter& cell) {
    Node& node = kit::AddNode(parent, "Hint");
    Image& flash = kit::AddPicture(node, emptyCell, kit::Fill(), kit::gold.face);
    auto& inner = node.Add<InnerLetter>();
    inner.uiLetter = cell;
    inner.myParticleSystem = kit::AddSparkles(node, 110);

    auto& animator = node.Add<Animator>();
    const auto addEntrance = [&](const char* state, float fromScale, int sparks) {
        // The letter appears at 0.12 seconds, while the flash is at full strength from 0.1 to
        // 0.45. A count of 6 gives a burst of 3 at the start and of 6 at 0.2, in the call that
        // also switches the emitter off afterwards.
        animator.AddState(state, 0.8F)
            .Scale(flash.GetNode(), {{0, fromScale}, {0.22F, 1, Ease::OutBack}})
            .Alpha(flash, {{0, 0}, {0.1F, 1}, {0.45F, 1}, {0.8F, 0}})
            .Event(0, Bind(&inner, [&inner, sparks] { inner.LaunchParticles(sparks / 2); }))
            .Event(0.12F, Bind(&inner, &InnerLetter::ShowHintLetter))
            .Event(0.2F, Bind(&inner, [&inner, sparks] { inner.LauncheParticles_finish(sparks); }));
    };
    // The usual hint grows from 0.3 of its size; the rocket's shrinks from 1.8 onto the cell, with
    // twice the sparks.
    addEntrance("HintOnEnter", 0.3F, 6);
    addEntrance("HintOnEnter_Rocket", 1.8F, 12);
    return animator;
}

Animator& AddHighlight(Node& parent) {
    Node& node = kit::AddPicture(parent, "art/cell/target").GetNode();
    node.SetName("Highlight");
    auto& animator = node.Add<Animator>();
    animator.AddState("Selection_Enter", 0.25F).Scale(node, 0.5F, 1, Ease::OutBack);
    kit::AddBump(animator, "Picked", node);
    animator.AddTransition(Animator::anyState, "Picked").When("bullseye");
    return animator;
}

UILetter& BuildCell(Node& parent) {
    Node& node = parent.AddChild("Cell");
    auto& cell = node.Add<UILetter>();
    cell.layoutElement = node.Add<LayoutElement>();
    cell.textColor = kit::white;
    cell.hiddenColor = kit::cream.face;
    cell.emptySprite = Sprite::Load(emptyCell);
    cell.cellSprite = Sprite::Load(foundCell);

    cell.myImage = kit::AddPicture(node, emptyCell);
    cell.myImage->catchesHits = true;
    Node& tile = cell.myImage->GetNode();
    cell.TemplateAnimator = node.Add<Animator>();
    // The tile shakes, not the cell's own node, whose place belongs to the row's layout.
    kit::AddShake(*cell.TemplateAnimator, "x2Shake", tile, 0.8F);

    cell.SelectionHightlight = AddHighlight(tile);
    cell.hintImage = AddHintPicture(tile, cell);
    cell.CoinObj = kit::AddPicture(tile, "emoji/coin", kit::Area({0.16F, 0.19F}, {0.84F, 0.87F})).GetNode();
    cell.myText = AddCellLetter(tile);
    Node& letter = cell.myText->GetNode();
    cell.LetterAnimator = letter.Add<Animator>();
    // Started 0.12 seconds into the flash, the letter stays white until about 0.42 and changes
    // colour while the flash fades from 0.45 on. A hinted letter ends in softInk, whereas a found
    // one is drawn in textColor.
    cell.LetterAnimator->AddState("HintOnEnter", 0.6F)
        .Scale(letter, {{0, 0.2F}, {0.25F, 1, Ease::OutBack}})
        .Tint(*cell.myText, {{0.3F, kit::white}, {0.6F, kit::softInk}});
    return cell;
}

UIWord& BuildRow(Node& parent) {
    Node& node = parent.AddChild("Word");
    node.Add<HorizontalLayout>(cellSpacing);
    auto& row = node.Add<UIWord>();
    row.Original_UILetter = BuildCell;
    // The cells go straight under the row, so the layout that the controller looks up on this node
    // to set the alignment is the one added above.
    row.UILetter_SpawnTo = node;
    return row;
}

/// Its children are as wide as the widest of them, and give up height when there is too little.
Node& AddStack(Node& parent, std::string name) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<VerticalLayout>(UIWordsPanelController::rowSpacing).SetChildSizes(ChildSize::Expanded, ChildSize::Asked);
    node.Add<LayoutElement>().SetFlexible(Axis::Horizontal, 0).SetFlexible(Axis::Vertical, 0);
    return node;
}

KeyParticle& BuildFlyingLetter(Node& parent) {
    // KeyParticle puts this size back after each flight, so a reused letter starts from it again.
    Node& node = kit::AddNode(parent, "FlyingLetter", kit::Center({88, 88}));
    auto& letter = node.Add<KeyParticle>();
    letter.myCG = node.Add<OpacityGroup>();
    letter.myImage = kit::AddPicture(node, foundCell);
    letter.myText = AddCellLetter(node);
    letter.textColor = kit::white;
    return letter;
}

}  // namespace

UIWordsPanelController& AddWordsPanel(Node& parent, const kit::Place& place) {
    Node& node = kit::AddNode(parent, "WordsPanel", place);
    auto& panel = node.Add<UIWordsPanelController>();
    panel.Original_UIWord = BuildRow;

    // The columns are never narrower than the main word, so fitting them to the panel fits it too.
    Node& rows = kit::Put(AddStack(node, "Rows"), kit::Center({100, kit::full}));
    rows.Add<ContentSizeFitter>(SizeFit::Preferred, SizeFit::Unconstrained);
    panel.MainWord = BuildRow(rows);
    // The 0 here is the bottom edge and the 1 below is the top edge, so both parts scale towards
    // the line between them. The shift in Fit counts on it.
    panel.mainColumn = panel.MainWord->GetNode().SetPivot({0.5F, 0});

    Node& columns = rows.AddChild("Columns").SetPivot({0.5F, 1});
    columns.Add<HorizontalLayout>(columnSpacing).SetChildAlignment(Alignment::UpperCenter);
    panel.secondColumn = columns;
    panel.UIWord_SpawnTo_Column1 = AddStack(columns, "Column1");
    panel.Column2GO = AddStack(columns, "Column2");
    panel.UIWord_SpawnTo_Column2 = panel.Column2GO;
    panel.emptyWord = panel.Column2GO->AddChild("Filler");
    panel.emptyWord->Add<LayoutElement>().SetPreferredSize(Vec2(0));
    return panel;
}

GameParticles& AddFlyingLetters(Node& parent) {
    Node& node = kit::AddNode(parent, "FlyingLetters");
    auto& particles = node.Add<GameParticles>();
    particles.keys_AnimationTime = 0.32F;
    // Different curves bend the path: halfway through the time InOutQuad gives 0.5 and OutCubic
    // 0.875, so the letter is half across but has most of its climb behind it.
    particles.keys_AnimationCurveX = Ease::InOutQuad;
    particles.keys_AnimationCurveY = Ease::OutCubic;
    particles.particleKey_pool_original_Green = BuildFlyingLetter;
    particles.particleKey_pool_spawnTo = node;
    return particles;
}

}  // namespace corvel
