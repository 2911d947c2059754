#pragma once

#include "game/session/PlayPort.h"

namespace corvel {

/// Answers what the session's rules ask of the word mode.
class PlayLink : public PlayPort {
public:
    int GetAmountOfInitHints(int levelID, int amountOfWords) override;
    std::optional<std::string> SwipeTutorialWord() override;
};

}  // namespace corvel
