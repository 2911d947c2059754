/*
 * Drives a button with hand-made pointer events and checks what its listeners, sounds and animator
 * do. The fixture puts a sound system and the button under the kept node, and its listeners append
 * letters to one string, so a single comparison shows which lists fired and in what order. Small
 * letters stand for lists that answer at once, capitals for those that answer after a delay.
 */
#include "core/sound/SoundStore.h"
#include "core/sound/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/draw/Shape.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestSounds.h"
#include "ui/input/TButton.h"

namespace corvel {
namespace {

class StandardButton : public EngineTest {
protected:
    StandardButton() {
        const auto store = std::make_shared<SoundStoreSettings>();
        for (const char* alias : {"click", "noclick"}) store->Sounds.emplace_back(sounds.Clip(alias, 0.1F));
        Node& soundNode = Scenes::Kept().AddChild("sound");
        soundNode.Add<SoundStore>().Initialize(store);
        soundNode.Add<SoundSystem>().Initialize(nullptr, nullptr);

        // Game time is stopped further down, so the states could not advance on scaled time.
        animator.realTime = true;
        animator.AddState("pulse", 2);
        animator.AddState("shake", 1);
        button.myAnimator = animator;
        Listen(button.OnClickDown_zero, 'd');
        Listen(button.OnClickDown, 'D');
        Listen(button.OnClick_zero, 'c');
        Listen(button.OnClick, 'C');
        Time::SetScale(0);
        RunFrames();
    }

    void Listen(Signal<>& list, char letter) {
        list.AddUnowned([this, letter] { heard += letter; });
    }

    void Tap() {
        button.OnPointerDown({});
        button.OnPointerUp({});
        button.OnPointerClick({.position = {3, 4}});
    }

    static bool Sounds(const char* alias) { return SoundSystem::i()->IsPlayingSound(alias); }

    TestSounds sounds;
    // Order matters here: the node must exist before the components added to it, and all of them
    // before the constructor body uses them.
    Node& node = Scenes::Kept().AddChild("button");
    Shape& face = node.Add<Shape>();
    Animator& animator = node.Add<Animator>();
    TButton& button = node.Add<TButton>();
    std::string heard;
};

TEST_F(StandardButton, APressPulsesAndClicksAndCallsItsDelayedListenersInRealTime) {
    Vec2 clickedAt(0);
    button.OnClick_data.AddUnowned([&](const PointerEvent& event) { clickedAt = event.position; });
    Tap();
    EXPECT_EQ(heard, "dc");
    EXPECT_TRUE(Sounds("click"));
    EXPECT_TRUE(animator.IsInState("pulse"));

    // The delayed click answers first and the delayed press between 0.45 and 0.55 s, so the
    // capitals arrive in the opposite order to the small letters.
    RunSeconds(0.45);
    EXPECT_EQ(heard, "dcC");
    EXPECT_EQ(clickedAt, Vec2(3, 4));
    EXPECT_EQ(animator.Speed(), 4);
    RunSeconds(0.1);
    EXPECT_EQ(heard, "dcCD");
    EXPECT_EQ(animator.Speed(), 1);
}

TEST_F(StandardButton, EachKindIgnoresRepeatsWhileItIsPendingUnlessTheyAreAllowed) {
    Tap();
    RunSeconds(0.2);
    Tap();
    EXPECT_EQ(heard, "dcCc");
    // The first tap's short clip is over by now, so silence shows that the ignored press played
    // nothing.
    EXPECT_FALSE(Sounds("click"));

    button.allow_dobleClick_down = true;
    Tap();
    // Only the press is let through again; the second tap's click is still pending and holds back
    // the third.
    EXPECT_EQ(heard, "dcCcd");
}

TEST_F(StandardButton, WithoutDelayedListsOnlyTheAnimationHoldsRepeatsBack) {
    // Waits of five seconds would block the third tap if they still counted. The result reads as
    // dc, c, dc: the second press falls into the running animation, its click does not.
    button.waitTime_down = button.waitTime_click = 5;
    for (auto* list : {&button.OnClick, &button.OnClickDown}) list->Omit();
    for (auto* list : {&button.OnClick_data, &button.OnPointerDown_data}) list->Omit();
    Tap();
    Tap();
    RunSeconds(0.55);
    Tap();
    RunSeconds(6);
    EXPECT_EQ(heard, "dccdc");
}

TEST_F(StandardButton, ALockedButtonShakesAndCallsNobody) {
    button.Animate_Disabled = button.sound_disabled = button.use_Advanced = true;
    button.color_disabled = Color::Black();
    button.sound_delay_disabled = 0.2F;
    button.SetInteractable(false);
    EXPECT_EQ(face.GetColor(), Color::Black());

    Tap();
    EXPECT_TRUE(animator.IsInState("shake"));
    // The sound waits for its own delay of 0.2 s, while the shaking starts at once.
    EXPECT_FALSE(Sounds("noclick"));
    RunSeconds(0.25);
    EXPECT_TRUE(Sounds("noclick"));
    RunSeconds(1);
    EXPECT_EQ(heard, "");
}

TEST_F(StandardButton, TakesPressesAgainAfterBeingSwitchedOffOrAFailingListener) {
    Tap();
    // Switching the node off drops the delayed calls, so no capitals follow even after a second.
    node.SetActive(false);
    node.SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(heard, "dc");

    button.OnClick.AddUnowned([] { throw std::runtime_error("broken"); });
    Tap();
    RunSeconds(1);
    Tap();
    // The exception costs one collected error, but neither the delayed press nor the tap after it.
    EXPECT_EQ(heard, "dcdcCDdc");
    EXPECT_EQ(TakeErrors().size(), 1);
}

}  // namespace
}  // namespace corvel
