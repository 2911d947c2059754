/*
 * Forwards the session's questions to the hint manager and the swipe tutorial, and keeps no state
 * of its own.
 */
#include "play/PlayLink.h"

#include "play/hints/IniHintsManager.h"
#include "play/tutorials/TutorialComponent_Swipe.h"
#include "play/tutorials/TutorialManager.h"
#include "ui/tutorial/Tutorial.h"

namespace corvel {

int PlayLink::GetAmountOfInitHints(int levelID, int amountOfWords) {
    return IniHintsManager::GetAmountOfInitHints(levelID, amountOfWords);
}

std::optional<std::string> PlayLink::SwipeTutorialWord() {
    const Tutorial* tutorial = Tutorial::GetTutorial(TutorialManager::SWIPE_TUTORIAL);
    // CurrentWord is static and can be read at any time, so the tutorial's own state decides
    // whether it counts.
    if (!tutorial || !tutorial->isActive()) return std::nullopt;
    return TutorialComponent_Swipe::CurrentWord.FullWord();
}

}  // namespace corvel
