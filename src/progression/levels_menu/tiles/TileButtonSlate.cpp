/*
 * Draws a level tile from its state: sprite, number colour, whether it can be pressed, and a pulse
 * while it is unlocked. The base class stores myState before it calls InitializeTileState, and
 * OnEnable uses that stored copy to set the pulse again.
 */
#include "progression/levels_menu/tiles/TileButtonSlate.h"

#include "engine/animation/Animator.h"
#include "engine/draw/Image.h"
#include "engine/text/Text.h"
#include "progression/levels_menu/LevelsMenuManager_Template.h"
#include "ui/input/TButton.h"
#include "ui/kit/Theme.h"

namespace corvel {
namespace {

constexpr float pulseSpeed = 0.5F;

}  // namespace

void TileButtonSlate::InitializeTileState(const TileState& tileState) {
    const bool open = tileState.State == TileStateEnum::Unlocked;
    const bool beaten = tileState.State == TileStateEnum::Beated;
    const bool replays = LevelsMenuManager_Template::UnlockLevelMode() != UnlockLevelModeEnum::NextLevelForced;
    TileImage->SetSprite(PictureFor(tileState));
    LevelText->GetNode().SetActive(open || beaten);
    LevelText->SetColor(beaten ? kit::gold.text : kit::pink.text);
    // A beaten tile can be pressed only where the mode allows replays, so NextLevelForced leaves
    // just the unlocked tiles open.
    myButton->SetInteractable(open || (beaten && replays));
    myButton->ChangeImageProperties();
    SetPulsing(open);
}

void TileButtonSlate::OnEnable() {
    if (myState) SetPulsing(myState->State == TileStateEnum::Unlocked);
}

SpritePtr TileButtonSlate::PictureFor(const TileState& tile) const {
    if (tile.State == TileStateEnum::Beated) return TileBeatedImg;
    if (tile.State == TileStateEnum::Locked || TileUnlockedImgs.empty()) return TileLockedImg;
    // With five pictures, 2 completed levels take index 2 and 7 take index 4. The empty check
    // above matters because size() - 1 is unsigned and would wrap.
    return TileUnlockedImgs[std::min(tile.CompletedLevels().size(), TileUnlockedImgs.size() - 1)];
}

void TileButtonSlate::SetPulsing(bool pulsing) {
    if (!myAnimator) return;
    myAnimator->SetSpeed(pulseSpeed);
    myAnimator->Play(pulsing ? pulseState : restState);
}

}  // namespace corvel
