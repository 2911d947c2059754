/*
 * Recolours the parts of a button and plays its animations, treating a missing part or animator as
 * nothing to do.
 */
#include "play/UIButtonNotification.h"

#include "core/sound/SoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/draw/Graphic.h"

namespace corvel {

void UIButtonNotification::SetButtonColors(std::optional<Color> backColor, std::optional<Color> outlineColor,
                                           std::optional<Color> iconColor, bool animate) const {
    if (background && backColor) background->SetColor(*backColor);
    if (outline && outlineColor) outline->SetColor(*outlineColor);
    if (icon && iconColor) icon->SetColor(*iconColor);
    if (animate) PlayShakeAnimation();
}

void UIButtonNotification::PlayShakeAnimation() const {
    if (animator) animator->Play("shake");
}

void UIButtonNotification::PlayReward() const {
    if (animator) animator->Play("HiddenCompleted");
    // This stands outside the animator check, so the reward sound is requested even for a button
    // that has no animator.
    SoundSystem::Play("Reward");
}

}  // namespace corvel
