/*
 * Dresses a level's button for its state. The base class stores the position and the listener,
 * then the state decides whether the button reacts and which of three star sprites it shows.
 */
#include "progression/levels_menu/panel/LevelPopUpSlate.h"

#include "engine/draw/Image.h"
#include "ui/input/TButton.h"

namespace corvel {

void LevelPopUpSlate::Initialize(int indexNumber, std::function<void(int)> listener, const LevelState& state) {
    LevelPopUpSlate_Template::Initialize(indexNumber, std::move(listener), state);
    myButton->SetInteractable(state.State != LevelStateEnum::Locked);
    switch (state.State) {
        case LevelStateEnum::Locked: return ButtonImage->SetSprite(StarLockedImg);
        case LevelStateEnum::Unlocked: return ButtonImage->SetSprite(StarUnlockedImg);
        case LevelStateEnum::Beated: return ButtonImage->SetSprite(StarBeatedImg);
    }
}

}  // namespace corvel
