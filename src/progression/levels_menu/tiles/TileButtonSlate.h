#pragma once

#include <vector>

#include "engine/draw/Sprite.h"
#include "progression/levels_menu/tiles/TileButtonSlate_Template.h"

namespace corvel {

class Animator;
class Image;
class TButton;
class Text;

/// Shows its state as a picture, and pulses while it is open and not yet beaten.
class TileButtonSlate : public TileButtonSlate_Template {
public:
    static constexpr const char* pulseState = "lowPulse_loop";
    static constexpr const char* restState = "none";

    Ref<Image> TileImage;
    SpritePtr TileBeatedImg;
    SpritePtr TileLockedImg;
    /// By the number of beaten levels. The last serves for any more.
    std::vector<SpritePtr> TileUnlockedImgs;
    /// The number, as it was built. Only its colour follows the state.
    Ref<Text> LevelText;
    Ref<TButton> myButton;
    Ref<Animator> myAnimator;

    void InitializeTileState(const TileState& tileState) override;

protected:
    void OnEnable() override;

private:
    SpritePtr PictureFor(const TileState& tile) const;
    void SetPulsing(bool pulsing);
};

}  // namespace corvel
