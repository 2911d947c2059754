/*
 * Assembles the buttons and switches in layers. AddBareButton makes the outer node, which takes
 * the pointer, and an inner body, which is what gets animated; AddSlabButton puts a slab and its
 * sinking motion on that; the text, icon, picture and tile buttons fill the slab's face. Each step
 * returns a struct of references to what it made, which the next one extends. Lettering then
 * follows the button's height, while switches are sized once, when they are built.
 */
#include "ui/kit/Buttons.h"

#include "engine/base/Time.h"
#include "engine/draw/HitArea.h"
#include "ui/kit/Clips.h"

namespace corvel::kit {
namespace {

class TouchArea : public HitArea {
protected:
    void OnEnable() override { OnResized(); }
    // Half of what is missing goes on each side, and an axis that is long enough gets nothing. If
    // touchSize were 120, a node of 100 by 300 would gain 10 on the left and right and none above
    // or below.
    void OnResized() override { hitMargin = glm::max(Vec2(0), (touchSize - GetNode().Size()) / 2.0F); }
};

/// Keeps a slab pressed flat for as long as its button is held, and long enough for the briefest tap to be seen.
class Sinking : public Component, public PressHandler {
public:
    Sinking(TButton& button, Slab& slab) : button(button), slab(slab) {}

    void OnPointerDown(const PointerEvent& /*event*/) override {
        if (!IsPressable() || !IsLive()) return;
        held = true;
        // A new press may come while the slab is still rising from the last one. The old task has
        // to go first, or both would set the sink in the same frame.
        StopAllTasks();
        Start(SinkAndRise());
    }
    void OnPointerUp(const PointerEvent& /*event*/) override { held = false; }
    bool IsPressable() const override { return button->Interactable(); }

protected:
    // A button may be switched off in the middle of a press, so it starts from the raised position
    // each time it is enabled.
    void OnEnable() override { slab->SetSink(0); }

private:
    Task SinkAndRise() {
        co_await Move(0, 1, 0.04F);
        co_await RealSeconds(0.05F);
        // Letting go only clears the flag, and the flag is not looked at until the slab is down
        // and has rested. A tap of one frame still gets the full 0.04 down, 0.05 of rest and 0.1
        // up.
        co_await Until([this] { return !held; });
        co_await Move(1, 0, 0.1F);
    }

    Task Move(float from, float to, float seconds) {
        // Time is added after the wait and the fraction is clamped, so the last step lands exactly
        // on `to`. With 0.04 seconds and frames of 0.016 the fractions before easing are 0.4, 0.8
        // and 1.
        for (float time = 0; time < seconds;) {
            co_await NextFrame();
            time += Time::RealDelta();
            slab->SetSink(Lerp(from, to, Eased(Ease::OutQuad, Clamp01(time / seconds))));
        }
    }

    Ref<TButton> button;
    Ref<Slab> slab;
    bool held = false;
};

/// Keeps a button's lettering, and the picture beside it if there is one, in proportion to the button's height.
class Lettering : public Component {
public:
    Lettering(Text& label, Image* icon) : label(label), icon(icon) {}

protected:
    void OnEnable() override { OnResized(); }
    void OnResized() override {
        const float height = GetNode().Size().y;
        // Everything follows from the height. At 150 the edge is 27, the picture 84 across and the
        // font size 66; the label is inset by 132.6 on the picture's side, or by 27 without a
        // picture.
        const float edge = height * 0.18F;
        const float iconSide = icon ? height * 0.56F : 0;
        if (icon) Put(icon->GetNode(), Left(Vec2(iconSide), {edge * 1.3F, 0}));
        Put(label->GetNode(), Inset(icon ? edge * 1.8F + iconSide : edge, edge, height * 0.1F, height * 0.1F));
        label->SetFontSize(std::max(smallestText, static_cast<int>(height * 0.44F)));
    }

private:
    Ref<Text> label;
    Ref<Image> icon;
};

bool IsIcon(std::string_view sprite) {
    return sprite.starts_with("icon/");
}

Image& AddSign(Slab& slab, std::string_view sprite, const Place& place) {
    return AddPicture(slab.Face(), sprite, place, IsIcon(sprite) ? slab.GetTone().text : white);
}

Node& AddSwitchLook(Node& parent, bool on) {
    const Tone& tone = on ? green : locked;
    Node& track = AddPanel(parent, tone.face, Shape::round).GetNode();
    track.SetName(on ? "On" : "Off");
    // Uses the height that the parent has at this moment, so the parent must be placed before this
    // call. A height of 96 gives a knob of 76. The knob does not follow a later resize.
    const float side = parent.Size().y - 20;
    const Place end = on ? Right(Vec2(side), {10, 3}) : Left(Vec2(side), {10, 3});
    Slab& knob = AddSlab(track, cream, end, corners::round);
    AddPicture(knob.Face(), on ? "icon/check-bold" : "icon/x-bold", Fill(side * 0.22F), tone.face);
    // The knob's animator enters whenever it is switched on, so it pops each time an owner swaps
    // one look for the other.
    Arrive(knob.GetNode());
    track.SetActive(on);
    return track;
}

}  // namespace

BareButton AddBareButton(Node& parent, std::string name, const Place& place, Reach reach) {
    Node& node = AddNode(parent, std::move(name), place);
    // The animations scale and shift this inner node only. The hit area stays on the outer one, so
    // it neither shrinks nor moves while the button plays them.
    Node& body = AddNode(node, "Body");
    if (reach == Reach::Own) {
        node.Add<HitArea>();
    } else {
        node.Add<TouchArea>();
    }
    auto& animator = node.Add<Animator>();
    animator.realTime = true;
    // The button plays "pulse" four times as fast as this, and "shake" twice.
    animator.AddState("pulse", 0.8F).Scale(body, {{0, 1}, {0.2F, 0.95F, Ease::OutQuad}, {0.8F, 1, Ease::OutBack}});
    // At twice the speed this takes 0.35 seconds, the usual length of a shake; the pulse above
    // comes to 0.2.
    AddShake(animator, "shake", body, 0.7F);
    auto& button = node.Add<TButton>();
    button.myAnimator = animator;
    return {node, button, animator, body};
}

void SlabButton::GreyWhenOff() const {
    button.Animate_Disabled = true;
    button.sound_disabled = true;
    // The tone is copied now and comes back whenever the button is interactable, so call this
    // after the slab has its final tone. The capture refers to the slab itself and not to this
    // struct, which may be a temporary that is gone by the time the button changes.
    button.OnLookChanged.Add(&slab, [&slab = slab, ownTone = slab.GetTone()](bool interactable) {
        slab.SetTone(interactable ? ownTone : locked);
    });
    button.ChangeImageProperties();
}

SlabButton AddSlabButton(Node& parent, std::string name, const Tone& tone, const Place& place, float roundness) {
    const BareButton bare = AddBareButton(parent, std::move(name), place);
    auto& slab = bare.body.Add<Slab>(bare.body, tone, roundness);
    bare.node.Add<Sinking>(bare.button, slab);
    return {bare, slab};
}

TextButton AddButton(Node& parent, std::string name, const std::string& text, const Tone& tone, const Place& place) {
    const SlabButton base = AddSlabButton(parent, std::move(name), tone, place);
    // The 64 is only a starting size, since Lettering sets the font from the button's height once
    // it is enabled.
    LocalizationText& label = AddLabel(base.slab.Face(), text, 64, tone.text);
    base.body.Add<Lettering>(label, nullptr);
    return {base, label};
}

IconButton AddIconButton(Node& parent, std::string name, std::string_view sprite, const Tone& tone,
                         const Place& place) {
    const SlabButton base = AddSlabButton(parent, std::move(name), tone, place, corners::round);
    // The rim is left free on all four sides, so an icon spans 0.54 of the face and any other
    // picture 0.68.
    const float rim = IsIcon(sprite) ? 0.23F : 0.16F;
    return {base, AddSign(base.slab, sprite, Area(Vec2(rim), Vec2(1 - rim)))};
}

PictureButton AddPictureButton(Node& parent, std::string name, std::string_view sprite, const std::string& text,
                               const Tone& tone, const Place& place) {
    const SlabButton base = AddSlabButton(parent, std::move(name), tone, place);
    Image& icon = AddSign(base.slab, sprite, Fill());
    LocalizationText& label = AddLabel(base.slab.Face(), text, 64, tone.text);
    base.body.Add<Lettering>(label, &icon);
    return {{base, label}, icon};
}

PictureButton AddTileButton(Node& parent, std::string name, std::string_view sprite, const std::string& caption,
                            const Place& place) {
    const SlabButton base = AddSlabButton(parent, std::move(name), cream, place, corners::tile);
    // The 70 kept free at the bottom is for the caption, which is 52 high and raised by 14. It
    // reaches up to 66 and stays clear of the picture.
    Image& icon = AddSign(base.slab, sprite, Inset(16, 16, 16, 70));
    return {{base, AddLabel(base.slab.Face(), caption, 38, ink, Bottom({full - 12, 52}, {0, 14}))}, icon};
}

SwitchButton AddSwitchButton(Node& parent, std::string name, const Place& place) {
    const BareButton bare = AddBareButton(parent, std::move(name), place);
    return {bare, AddSwitchLook(bare.body, true), AddSwitchLook(bare.body, false)};
}

Toggle& AddToggle(Node& parent, std::string name, const Place& place) {
    Node& node = AddNode(parent, std::move(name), place);
    node.Add<TouchArea>();
    auto& toggle = node.Add<Toggle>();
    toggle.onLook = AddSwitchLook(node, true);
    toggle.offLook = AddSwitchLook(node, false);
    // Comes after both looks are handed over, because they are built with the on look showing and
    // the toggle begins as off.
    toggle.SetOnWithoutNotice(false);
    return toggle;
}

}  // namespace corvel::kit
