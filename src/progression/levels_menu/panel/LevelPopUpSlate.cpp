#include "progression/levels_menu/panel/LevelPopUpSlate.h"

#include "engine/draw/Image.h"
#include "ui/input/TButton.h"

namespace corvel {

void LevelPopUpSlate::Initialize(int indexNumber, std::function<void(int)> listener, const LevelState& state) {
    IndexNumber = indexNumber;
    onClicked = std::move(listener);
    myButton->SetInteractable(state.State != LevelStateEnum::Locked);
    switch (state.State) {
        case LevelStateEnum::Locked: return ButtonImage->SetSprite(StarLockedImg);
        case LevelStateEnum::Unlocked: return ButtonImage->SetSprite(StarUnlockedImg);
        case LevelStateEnum::Beated: return ButtonImage->SetSprite(StarBeatedImg);
    }
}

void LevelPopUpSlate::Clicked() const {
    if (onClicked) onClicked(IndexNumber);
}

int LevelPopUpSlate::Select() const {
    SelectedEffect->SetActive(true);
    return IndexNumber;
}

void LevelPopUpSlate::Deselect() const {
    SelectedEffect->SetActive(false);
}

}  // namespace corvel
