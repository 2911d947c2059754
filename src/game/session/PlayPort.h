#pragma once

#include <optional>
#include <string>

#include "engine/base/Seam.h"

namespace corvel {

/// What the session's rules ask of the word mode, which installs itself here.
class PlayPort : public Seam<PlayPort> {
public:
    /// How many of a level's words start as if a bee had visited them.
    virtual int GetAmountOfInitHints(int /*levelID*/, int /*amountOfWords*/) { return 0; }

    /// The word that the swipe tutorial asks for; none unless that tutorial is active.
    virtual std::optional<std::string> SwipeTutorialWord() { return std::nullopt; }
};

}  // namespace corvel
