/*
 * Remembers a level button's position and whom to tell about clicks, and switches its selection
 * effect on and off.
 */
#include "progression/levels_menu/panel/LevelPopUpSlate_Template.h"

#include "engine/scene/Node.h"

namespace corvel {

void LevelPopUpSlate_Template::Initialize(int indexNumber, std::function<void(int)> listener,
                                          const LevelState& /*state*/) {
    IndexNumber = indexNumber;
    onClicked = std::move(listener);
}

void LevelPopUpSlate_Template::Clicked() const {
    // Before Initialize has supplied a listener, a click does nothing.
    if (onClicked) onClicked(IndexNumber);
}

int LevelPopUpSlate_Template::Select() const {
    SelectedEffect->SetActive(true);
    return IndexNumber;
}

void LevelPopUpSlate_Template::Deselect() const {
    SelectedEffect->SetActive(false);
}

}  // namespace corvel
