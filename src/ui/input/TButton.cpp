/*
 * Pointer events of the three kinds meet in `Press`, which gives only feedback while the button is
 * locked. Otherwise it raises the immediate listeners, starts the animation and the wait for the
 * delayed ones, and then plays the sound. `SettingsOf` picks the fields of a kind, so the rest of
 * the code is the same for all three. A flag for each kind marks a pending press, and disabling
 * the button drops the waits and the flags together.
 */
#include "ui/input/TButton.h"

#include <utility>

#include "core/sound/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/base/Time.h"
#include "engine/draw/Image.h"
#include "engine/scene/Node.h"

namespace corvel {

void TButton::SetInteractable(bool value) {
    interactable = value;
    ChangeImageProperties();
}

void TButton::ChangeImageProperties() {
    if (myImage && use_Advanced) {
        const SpritePtr& sprite = interactable ? Sprite_enabled : Sprite_disabled;
        auto* image = dynamic_cast<Image*>(myImage.Get());
        // Only an `Image` can take a sprite, and a missing one leaves the present picture. The
        // colour works for any graphic.
        if (image && sprite) image->SetSprite(sprite);
        myImage->SetColor(interactable ? color_Enabled : color_disabled);
    }
    OnLookChanged.Raise(interactable);
}

void TButton::LaunchAnimator(clickType from, const PointerEvent& event, bool waitEventsAreNull) {
    // An immediate listener, which has run by now, may have switched the button off.
    if (!GetNode().IsActiveInHierarchy()) return;
    const KindSettings kind = SettingsOf(from);
    const bool animates = kind.animates && myAnimator;
    const float animationTime = animates ? PlayState(animation_state_name, animator_speed) : 0;
    // With neither a delayed list nor an animation there is nothing to wait for, so the press is
    // never marked as pending.
    if (waitEventsAreNull && !animates) return;

    modifyLaunched(from, true);
    // A clip of 1 second at speed 4 takes 0.25, so a wait of 0.1 and a factor of 1 give 0.35
    // seconds. Without delayed lists the wait lasts just as long as the animation, which still
    // holds off repeated presses.
    const float delay = waitEventsAreNull ? animationTime : kind.wait + kind.animationFactor * animationTime;
    WaitFor(delay, [this, from, event] {
        // A listener that fails must not leave the button deaf.
        Contained("a button's listener", [&] { LaunchWaited_Events(from, event); });
        modifyLaunched(from, false);
    });
}

void TButton::LaunchAnimator_disabled(clickType from) {
    if (Animate_Disabled && SettingsOf(from).animates && myAnimator && GetNode().IsActiveInHierarchy()) {
        PlayState(animation_state_name_disabled, animator_speed_disabled);
    }
}

void TButton::LaunchSound(clickType from) {
    if (SettingsOf(from).sounds) PlaySound(sound_alias, sound_delay);
}

void TButton::LaunchSound_disabled(clickType from) {
    if (sound_disabled && SettingsOf(from).sounds) PlaySound(sound_alias_disabled, sound_delay_disabled);
}

void TButton::LaunchWaited_Events(clickType from, const PointerEvent& event) const {
    const KindSettings kind = SettingsOf(from);
    kind.delayed.Raise();
    kind.delayedWithData.Raise(event);
}

float TButton::GetAnimatorNextClipTime() const {
    if (!myAnimator) return 0;
    const AnimationClip* clip = myAnimator->CurrentClip() ? myAnimator->CurrentClip() : myAnimator->NextClip();
    return clip ? clip->Length() : 1;
}

void TButton::OnEnable() {
    if (!myImage) myImage = GetNode().Get<Graphic>();
    ChangeImageProperties();
    destroying = false;
}

void TButton::OnDisable() {
    destroying = true;
    StopAllTasks();
    // The stopped tasks would have cleared these flags. Left set, they would block later presses
    // of their kind.
    launched = {};
}

// The result refers to the button's own listener lists and must not outlive it. Its values follow
// the order of the fields in `KindSettings`.
TButton::KindSettings TButton::SettingsOf(clickType kind) const {
    // clang-format off
    switch (kind) {
        case clickType::Down:
            return {waitTime_down, waitTime_anim_down, allow_dobleClick_down, Animate_OnDown, Sound_OnDown,
                    OnClickDown_zero, OnPointerDown_zero_data, OnClickDown, OnPointerDown_data};
        case clickType::Up:
            return {waitTime_up, waitTime_anim_up, allow_dobleClick_up, Animate_OnUp, Sound_OnUp,
                    OnClickUp_zero, OnClickUp_zero_data, OnClickUp, OnClickUp_data};
        default:
            return {waitTime_click, waitTime_anim_click, allow_dobleClick_click, Animate_OnClick, Sound_OnClick,
                    OnClick_zero, OnClick_zero_data, OnClick, OnClick_data};
    }
    // clang-format on
}

void TButton::Press(clickType kind, const PointerEvent& event) {
    if (!interactable) {
        LaunchSound_disabled(kind);
        LaunchAnimator_disabled(kind);
        return;
    }
    const KindSettings settings = SettingsOf(kind);
    if (!settings.allowsRepeat && GetLaunched(kind)) return;

    settings.immediate.Raise();
    settings.immediateWithData.Raise(event);
    // The flag tells whether both delayed lists were omitted. A list that is merely empty still
    // counts as present.
    LaunchAnimator(kind, event, !settings.delayed.IsPresent() && !settings.delayedWithData.IsPresent());
    LaunchSound(kind);
}

float TButton::PlayState(const std::string& state, float speed) {
    const float oldSpeed = myAnimator->Speed();
    myAnimator->SetSpeed(speed);
    myAnimator->Play(state);
    // A clip's length is for speed 1, hence the division. A speed of 0 or less counts as no time
    // at all.
    const float seconds = speed > 0 ? GetAnimatorNextClipTime() / speed : 0;
    if (!Approximately(oldSpeed, speed)) {
        WaitFor(seconds, [animator = myAnimator, oldSpeed] {
            if (animator) animator->SetSpeed(oldSpeed);
        });
    }
    return seconds;
}

void TButton::PlaySound(const std::string& alias, float delay) {
    if (alias.empty() || !SoundSystem::i()) return;
    // A delay shorter than a frame cannot be kept any better by a task: 0.01 seconds plays at once
    // when a frame takes 0.016.
    if (delay < Time::RealDelta()) return SoundSystem::Play(alias);
    WaitFor(delay, [alias] { SoundSystem::Play(alias); });
}

void TButton::WaitFor(float seconds, Action action) {
    After(RealSeconds(seconds), [this, action = std::move(action)] {
        if (!destroying) action();
    });
}

}  // namespace corvel
