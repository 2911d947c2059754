#pragma once

#include <string>
#include <vector>

#include "game/session/WordData.h"
#include "ui/tutorial/TutorialComponent_Arrow.h"

namespace corvel {

class LocalizationText;
class Polyline;
class SingleLetter;
struct GEvent_Data_WordIsCorrect;

/// Teaches a level's words in turn: draws the way through a word's letters on the wheel and moves the pointer along
/// it. It finishes its tutorial after the last word. It never reports its start, so that tutorial can hold no part
/// which waits for all to have entered.
class TutorialComponent_Swipe : public TutorialComponent_Arrow {
public:
    /// The word being taught. While the tutorial is active, the level takes no other.
    static inline WordData CurrentWord;

    /// These four hold an entry for each word, by its index. A word beyond them goes without.
    std::vector<Ref<Node>> masks;
    std::vector<Ref<Node>> labels;
    std::vector<Ref<LocalizationText>> tutorialTexts;
    /// Keys of texts whose "#1#" is the word.
    std::vector<std::string> tutorialLocalizations;
    Ref<Polyline> lines;

    void StartComponent(Tutorial& parentTutorial, Action afterAnimationCallback) override;
    void TutorialFinishedAfterAnimations() override;

    void SetNextPartTutorial();
    /// Finds the word's letters on the wheel, and starts pointing through them.
    void UpdateLetters();
    /// The first position in the word, accents aside, that holds this letter and has no wheel letter yet; or -1.
    int GetCharPosition(const std::string& letter) const;
    /// Lays the line through these world positions.
    void UpdateLine(const std::vector<Vec2>& points) const;
    void GetNextWord(GEvent_Data_WordIsCorrect& event);

protected:
    Task Point() override;

private:
    /// Where the word's letters are now: the wheel may still be turning, or the window have changed.
    std::vector<Vec2> LetterPositions() const;
    void StopTeaching();

    Ref<Tutorial> myTutorial;
    /// In the order of the word.
    std::vector<Ref<SingleLetter>> letters;
    /// The index of the word being taught.
    size_t numWordsTutorial = 0;
    TaskHandle pause;
};

}  // namespace corvel
