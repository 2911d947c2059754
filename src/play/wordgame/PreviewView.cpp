/*
 * Builds the nodes of the word preview and of the praise, and hands their parts to
 * PreviewController and MotivationalWords. The clips added here carry the state names that those
 * two play, and their lengths have to agree with the timers there. AddWordPreview comes first,
 * since AddPraise needs the finished preview to watch whether a word is showing.
 */
#include <algorithm>

#include "engine/base/Time.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/layout/ContentSizeFitter.h"
#include "engine/layout/LayoutElement.h"
#include "engine/layout/LinearLayout.h"
#include "play/wordgame/MotivationalWords.h"
#include "play/wordgame/PreviewController.h"
#include "play/wordgame/WordViews.h"
#include "ui/kit/Kit.h"

namespace corvel {
namespace {

Animator& AddVerdicts(Node& body, Shape& pill) {
    auto& animator = body.Add<Animator>();
    auto& group = body.Add<OpacityGroup>();
    // Undoes what a verdict leaves behind: full opacity, normal scale and the orange pill.
    animator.AddState("Normal", 0.16F)
        .Scale(body, 0.9F, 1, Ease::OutBack)
        .Alpha(group, 1, 1)
        .Tint(pill, kit::orange.face, kit::orange.face);
    // The word stays opaque for 0.15 seconds and reaches zero opacity at 0.4, just when the
    // controller clears it.
    animator.AddState("OnCorrectAnim", 0.4F)
        .Scale(body, 1, 1.12F)
        .Alpha(group, {{0.15F, 1}, {0.4F, 0}})
        .Tint(pill, kit::green.face, kit::green.face);
    // The swings shrink from 22 to 7 and end at the middle after 0.36 seconds, so the word rests
    // before its fade starts at 0.5.
    animator.AddState("OnWrongAnim", 0.7F)
        .Nudge(body,
               {{0, {0, 0}}, {0.06F, {-22, 0}}, {0.14F, {20, 0}}, {0.22F, {-13, 0}}, {0.3F, {7, 0}}, {0.36F, {0, 0}}})
        .Alpha(group, {{0.5F, 1}, {0.7F, 0}})
        .Tint(pill, kit::pink.face, kit::pink.face);
    return animator;
}

/// Lifts the praise off the preview's spot while the next word is shown there.
class MakeWay : public Component {
public:
    explicit MakeWay(Node& preview) : preview(preview) {}

protected:
    void OnFrame() override {
        constexpr float lift = 115;
        constexpr float speed = 1100;
        // Upwards while the preview is shown, downwards otherwise. The whole way of 115 takes
        // about 0.1 seconds, or seven frames at 60 a second.
        const float step = speed * (preview->IsActive() ? Time::Delta() : -Time::Delta());
        // The clamp stops the node at both ends, however long a frame was. This overwrites the
        // whole position, so the node must not carry a placement of its own.
        GetNode().SetAnchoredPosition({0, std::clamp(GetNode().AnchoredPosition().y + step, 0.0F, lift)});
    }

private:
    Ref<Node> preview;
};

ParticleEmitter& AddBurst(Node& parent, std::string name, ParticleStyle style) {
    auto& emitter = kit::AddNode(parent, std::move(name)).Add<ParticleEmitter>(std::move(style));
    // Together with the inactive start, this makes each activation by PlayParticles set off one
    // burst; EndPraise deactivates the node again, ready for the next.
    emitter.playsOnEnable = true;
    emitter.GetNode().SetActive(false);
    return emitter;
}

void AddPraiseParticles(Node& node, MotivationalWords& praise) {
    using enum ParticleStyle::Shape;
    const Vec2 area{460, 50};
    praise.haloParticles = AddBurst(node, "Halo",
                                    {.burst = 8,
                                     .area = area,
                                     .speed = {0, 50},
                                     .shape = Glow,
                                     .size = {220, 320},
                                     .colors = {kit::white.WithAlpha(0.5F)}});
    praise.flashParticles = AddBurst(node, "Flash",
                                     {.burst = 22,
                                      .area = area,
                                      .speed = {200, 560},
                                      .drag = 3,
                                      .spin = {-120, 120},
                                      .shape = Sparkle,
                                      .size = {34, 70},
                                      .colors = {kit::white, kit::gold.face}});
    // Goes with State_2 alone, while the halo and the flash share the other two states. Each puff
    // shrinks to 0.3 of its size, so one of 100 ends at 30.
    praise.smokeParticles = AddBurst(node, "Smoke",
                                     {.burst = 20,
                                      .area = area,
                                      .speed = {140, 420},
                                      .drag = 4,
                                      .size = {40, 100},
                                      .colors = {kit::white.WithAlpha(0.7F)},
                                      .sizeOverLife = {{0, 1}, {1, 0.3F}}});
}

Animator& AddPraiseClips(Node& word) {
    constexpr float seconds = MotivationalWords::praiseSeconds;
    auto& animator = word.Add<Animator>();
    auto& group = word.Add<OpacityGroup>();
    const auto addState = [&](const char* name, float fromTilt, float tilt) {
        // The clip lasts as long as the praise, so the word has faded out when EndPraise hides it.
        // The keys at 0.8 are fixed times, so praiseSeconds has to stay above that.
        animator.AddState(name, seconds)
            .Scale(word, {{0, 0.3F}, {0.28F, 1, Ease::OutBack}, {0.8F, 1}, {seconds, 1.15F, Ease::InQuad}})
            .Rotate(word, {{0, fromTilt}, {0.35F, tilt, Ease::OutBack}})
            .Alpha(group, {{0, 0}, {0.1F, 1}, {0.8F, 1}, {seconds, 0}});
    };
    // The three states differ just in their tilt: the first two swing in from opposite sides and
    // settle 3 degrees past upright, the last stays level.
    addState("State_0", -14, 3);
    addState("State_1", 14, -3);
    addState("State_2", 0, 0);
    return animator;
}

}  // namespace

PreviewController& AddWordPreview(Node& parent, Node& hiddenWordsButton, const kit::Place& place) {
    Node& node = kit::AddNode(parent, "Preview", place);
    // The verdicts scale and shake this inner node, so the outer one, from which the letters fly,
    // keeps its place.
    Node& body = kit::AddNode(node, "Body");
    const Vec2 least{150, 104};
    Shape& rim = kit::AddPanel(body, kit::white, Shape::round, kit::Center(least));
    Node& frame = rim.GetNode();
    // The frame grows with its word: a text 300 wide gives 396 with the padding, while one of 40
    // would give 136 and is held at the least width of 150. The height is left alone.
    frame.Add<HorizontalLayout>()
        .SetChildSizes(ChildSize::Expanded, ChildSize::Expanded)
        .SetPadding({.left = 48, .right = 48});
    frame.Add<LayoutElement>().SetMinSize(least);
    frame.Add<ContentSizeFitter>(SizeFit::Preferred, SizeFit::Unconstrained);
    Shape& pill = kit::AddPanel(frame, kit::orange.face, Shape::round, kit::Fill(5));
    // The pill is a child of the frame only to cover it. Without this the row would give it a slot
    // beside the label.
    pill.GetNode().Add<LayoutElement>().SetIgnoresLayout(true);

    auto& preview = node.Add<PreviewController>();
    preview.PreviewText = kit::AddLabel(frame, "", 68, kit::white);
    preview.PreviewText->SetWraps(false);
    preview.PreviewText->GetNode().SetName("PreviewWord");
    // Hiding the frame and not the outer node leaves the controller active, so it still hears the
    // next letter.
    preview.PreviewGO = frame;
    preview.myAnim = AddVerdicts(body, pill);
    // The controller paints this white while the animator tints the pill, so the two do not fight
    // over one colour.
    preview.myImage = rim;
    preview._targetTransform = hiddenWordsButton;
    preview.textColor = kit::white;
    return preview;
}

void AddPraise(Node& parent, const PreviewController& preview, const kit::Place& place) {
    // Two nodes, because MakeWay sets the inner one's position each frame; the outer one holds the
    // place on the board.
    Node& node = kit::AddNode(kit::AddNode(parent, "PraiseSpot", place), "Praise");
    node.Add<MakeWay>(*preview.PreviewGO);
    auto& praise = node.Add<MotivationalWords>();
    AddPraiseParticles(node, praise);
    Text& word = kit::AddHeadline(node, "", 104);
    word.SetWraps(false);
    word.SetOutline({kit::ink, 9});
    word.SetShadow({.offset = {0, -10}});
    word.GetNode().SetName("PraiseWord");
    // Hidden until SelectState activates it. The praise component sits on the parent, which stays
    // active to receive events.
    word.GetNode().SetActive(false);
    praise.wordText = word;
    praise.animator = AddPraiseClips(word.GetNode());
    praise.fantasticColor = kit::gold.face;
    // The outline colours go to the shadow set up above; the outline itself stays in ink.
    praise.fantasticOutlineColor = kit::orange.lip;
    praise.niceColor = Color::Hex(0x8EF0B0);
    praise.niceOutlineColor = kit::green.lip;
    praise.sweetColor = Color::Hex(0xFFA9C8);
    praise.sweetOutlineColor = kit::pink.lip;
}

}  // namespace corvel
