#pragma once

#include "engine/draw/Sprite.h"
#include "progression/levels_menu/panel/LevelPopUpSlate_Template.h"

namespace corvel {

class Image;
class TButton;

/// Shows its level's state as a star. A locked one cannot be pressed.
class LevelPopUpSlate : public LevelPopUpSlate_Template {
public:
    Ref<Image> ButtonImage;
    SpritePtr StarLockedImg;
    SpritePtr StarUnlockedImg;
    SpritePtr StarBeatedImg;
    Ref<TButton> myButton;

    void Initialize(int indexNumber, std::function<void(int)> listener, const LevelState& state) override;
};

}  // namespace corvel
