#pragma once

// The builders of the parts of the main mode's board.

#include "engine/draw/Sprite.h"
#include "ui/kit/Place.h"

namespace corvel {

class TButton;

/// The two pictures, which grow when tapped on a canvas of their own under `scene`.
Node& AddPictures(Node& parent, Node& scene, const kit::Place& place);

/// Its slots are as high as the place, or as small as they have to be.
Node& AddAnswerRow(Node& parent, const SpritePtr& emptySlot, const kit::Place& place);

Node& AddKeyboard(Node& parent, const kit::Place& place);

/// Add it after the answer row and the keyboard, so that the keys fly over them.
void AddFlyingKeys(Node& parent);

/// Gives a round button of the kit a halo under `panel`, which throbs when a hint would be welcome.
void AddHintBlinker(TButton& button, Node& panel);

}  // namespace corvel
