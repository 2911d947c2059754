#pragma once

#include "play/wordgame/panel/BeesParticleManager.h"
#include "play/wordgame/panel/GameParticles.h"
#include "play/wordgame/panel/UIWordsPanelController.h"
#include "ui/kit/Place.h"

namespace corvel {

/// The rows of the level's words, centred in `place` and shrunk to fit it. Thirteen words need 900 by 600 to be read.
UIWordsPanelController& AddWordsPanel(Node& parent, const kit::Place& place);

// These two fill `parent`, which should cover the screen at the panel's scale. Add them after all that they fly over.

GameParticles& AddFlyingLetters(Node& parent);
/// Free bees wait side by side in `waitingPlace`, about 800 by 100.
BeesParticleManager& AddBees(Node& parent, const kit::Place& waitingPlace);

}  // namespace corvel
