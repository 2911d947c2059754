#pragma once

#include "ui/kit/Place.h"

namespace corvel {

class Tutorial;

/// Adds "SwipeTutorial" to the word mode's scene, whose `TutorialManager` must list it under `noLevel`. It lights the
/// disc of the `wheel`, marks the taught word's row on the words `panel`, covers the `shuffle` button, and says what to
/// do in a bubble at `speech`.
Tutorial& AddSwipeTutorial(Node& scene, Node& wheel, Node& panel, Node& shuffle, const kit::Place& speech);

}  // namespace corvel
