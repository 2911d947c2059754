#pragma once

#include <array>
#include <string>

#include "engine/base/Color.h"
#include "engine/draw/Sprite.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"
#include "ui/input/ListenerList.h"

namespace corvel {

class Animator;
class Graphic;

enum class clickType { Click = 0, Down = 1, Up = 2 };

/// The standard button. It handles click, down and up apart. Each kind calls its immediate listeners, may animate and
/// sound, and calls its delayed listeners after a wait, during which it ignores further presses of that kind.
///
/// It waits in real time. Its node, or one below it, needs a graphic that catches hits. Only its own `Interactable`
/// locks it: an opacity group shuts it off by not blocking hits.
class TButton : public Component, public PressHandler {
public:
    using Listeners = ListenerList<>;
    using DataListeners = ListenerList<const PointerEvent&>;

    /// Delayed: at the earliest in the next frame. `OnClick` is the one that most screens want.
    Listeners OnClick, OnClickDown, OnClickUp;
    DataListeners OnClick_data, OnPointerDown_data, OnClickUp_data;
    /// Immediate.
    Listeners OnClick_zero, OnClickDown_zero, OnClickUp_zero;
    DataListeners OnClick_zero_data, OnPointerDown_zero_data, OnClickUp_zero_data;
    /// Raised with `Interactable` whenever the look is brought up to date: for a look of more than one graphic.
    Signal<bool> OnLookChanged;

    /// The delay is these seconds, plus the press animation's time multiplied by the factor below.
    float waitTime_click = 0, waitTime_down = 0, waitTime_up = 0;
    float waitTime_anim_click = 1, waitTime_anim_down = 1, waitTime_anim_up = 1;
    /// Takes a press even while the last one of its kind is pending.
    bool allow_dobleClick_click = false, allow_dobleClick_down = false, allow_dobleClick_up = false;
    /// These also decide which kinds give the feedback of a button that is not interactable.
    bool Animate_OnClick = false, Animate_OnDown = true, Animate_OnUp = false;
    bool Sound_OnClick = false, Sound_OnDown = true, Sound_OnUp = false;

    Ref<Animator> myAnimator;
    std::string animation_state_name = "pulse";
    float animator_speed = 4;
    bool Animate_Disabled = false;
    std::string animation_state_name_disabled = "shake";
    float animator_speed_disabled = 2;

    std::string sound_alias = "click";
    float sound_delay = 0;
    bool sound_disabled = false;
    std::string sound_alias_disabled = "noclick";
    float sound_delay_disabled = 0;

    /// The graphic on the button's own node, unless set.
    Ref<Graphic> myImage;
    /// Has `myImage` follow `Interactable` with the colours and sprites below.
    bool use_Advanced = false;
    Color color_Enabled, color_disabled;
    SpritePtr Sprite_enabled, Sprite_disabled;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool Active() const { return Interactable(); }
    void SetActive(bool value) { SetInteractable(value); }
    void ChangeImageProperties();

    /// Whether a press of that kind is pending.
    bool GetLaunched(clickType kind) const { return launched.at(static_cast<size_t>(kind)); }
    void modifyLaunched(clickType kind, bool value) { launched.at(static_cast<size_t>(kind)) = value; }
    bool GetAllowedDoubleClick(clickType kind) const { return SettingsOf(kind).allowsRepeat; }

    void LaunchAnimator(clickType from, const PointerEvent& event, bool waitEventsAreNull);
    void LaunchAnimator_disabled(clickType from);
    void LaunchSound(clickType from);
    void LaunchSound_disabled(clickType from);
    void LaunchWaited_Events(clickType from, const PointerEvent& event) const;
    /// The length of the animator's clip: 1 when it has none, 0 without an animator.
    float GetAnimatorNextClipTime() const;

    void OnPointerClick(const PointerEvent& event) override { Press(clickType::Click, event); }
    void OnPointerDown(const PointerEvent& event) override { Press(clickType::Down, event); }
    void OnPointerUp(const PointerEvent& event) override { Press(clickType::Up, event); }
    bool IsPressable() const override { return interactable; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct KindSettings {
        float wait;
        float animationFactor;
        bool allowsRepeat;
        bool animates;
        bool sounds;
        const Listeners& immediate;
        const DataListeners& immediateWithData;
        const Listeners& delayed;
        const DataListeners& delayedWithData;
    };

    KindSettings SettingsOf(clickType kind) const;
    void Press(clickType kind, const PointerEvent& event);
    /// Returns the seconds that the state takes at this speed.
    float PlayState(const std::string& state, float speed);
    void PlaySound(const std::string& alias, float delay);
    void WaitFor(float seconds, Action action);

    bool interactable = true;
    std::array<bool, 3> launched{};
    bool destroying = false;
};

}  // namespace corvel
