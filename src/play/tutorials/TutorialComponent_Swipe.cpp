/*
 * Teaches the level's words one after another by pointing along their letters on the wheel. For
 * the first word not yet found it matches wheel letters to positions, shows that word's frame and
 * speech, and runs a pointer that repeats the path. A found word stops the pointer and, after a
 * pause, leads to the next open word, or finishes the tutorial when none is left. The word's
 * number is the shared index into the masks, labels and texts.
 */
#include "play/tutorials/TutorialComponent_Swipe.h"

#include <algorithm>

#include "core/accents/AccentsDictionary.h"
#include "core/localization/Localization.h"
#include "core/localization/LocalizationText.h"
#include "engine/effects/Polyline.h"
#include "engine/scene/Scenes.h"
#include "game/game_flow/level/LevelController.h"
#include "game/session/LevelSession.h"
#include "game/session/SessionEvents.h"
#include "platform/Unicode.h"
#include "play/wordgame/wheel/SingleLetter.h"
#include "play/wordgame/wheel/Spline.h"
#include "ui/tutorial/Tutorial.h"

namespace corvel {
namespace {

constexpr float pauseSeconds = 0.5F;
constexpr int lineResolution = 4;

/// The number of words when all are found.
size_t FirstOpenWord(const LevelSession& session) {
    // With words 0 and 2 found, the result is 1, whatever the order in which they were found.
    return std::ranges::find_if_not(session.Words(), &WordData::IsCompleted) - session.Words().begin();
}

// An index past the end hides every node, which is what happens to a word that has no frame or
// bubble.
void ShowOnly(const std::vector<Ref<Node>>& nodes, size_t shown) {
    for (size_t index = 0; index < nodes.size(); ++index) nodes[index]->SetActive(index == shown);
}

}  // namespace

void TutorialComponent_Swipe::StartComponent(Tutorial& parentTutorial, Action /*afterAnimationCallback*/) {
    myTutorial = parentTutorial;
    RecordRest();
    GEvent_Data_WordIsCorrect::RegisterListener(this, &TutorialComponent_Swipe::GetNextWord);
    // Words found before the tutorial started are skipped.
    numWordsTutorial = FirstOpenWord(*LevelController::currentSession());
    SetNextPartTutorial();
}

void TutorialComponent_Swipe::TutorialFinishedAfterAnimations() {
    // The tutorial may end without the last word, so the listener and the pause are ended here
    // too. After a normal end this repeats what is already done.
    StopTeaching();
    TutorialComponent_Arrow::TutorialFinishedAfterAnimations();
}

void TutorialComponent_Swipe::SetNextPartTutorial() {
    const auto session = LevelController::currentSession();
    if (numWordsTutorial >= session->Words().size()) return;
    CurrentWord = session->Words()[numWordsTutorial];
    UpdateLetters();
    ShowOnly(masks, numWordsTutorial);
    ShowOnly(labels, numWordsTutorial);

    // A word beyond the prepared texts still gets the line and the pointer, set up above, but no
    // speech.
    if (numWordsTutorial >= std::min(tutorialTexts.size(), tutorialLocalizations.size())) return;
    LocalizationText& text = *tutorialTexts[numWordsTutorial];
    text.Key = tutorialLocalizations[numWordsTutorial];
    text.Translate(Localization::SelectedLanguage(), {CurrentWord.FullWord()});
}

void TutorialComponent_Swipe::UpdateLetters() {
    // One empty slot per code point, since an accented letter takes several bytes in UTF-8.
    letters.assign(CodePointCount(CurrentWord.FullWord()), nullptr);
    for (SingleLetter* letter : Scenes::FindAll<SingleLetter>()) {
        // A filled slot is not offered again. In "NOON" the first N met takes position 0 and the
        // second takes position 3.
        if (const int position = GetCharPosition(letter->myChar); position >= 0) letters[position] = letter;
    }
    UpdateLine(LetterPositions());
    StartPointing();
}

int TutorialComponent_Swipe::GetCharPosition(const std::string& letter) const {
    // Accents are removed from the word before it is compared with the wheel's letters.
    const std::u32string word = ToCodePoints(AccentsDictionary::GetWordWithoutAccents(CurrentWord.FullWord()));
    for (size_t position = 0; position < std::min(word.size(), letters.size()); ++position) {
        if (!letters[position] && ToUtf8(word[position]) == letter) return static_cast<int>(position);
    }
    return -1;
}

std::vector<Vec2> TutorialComponent_Swipe::LetterPositions() const {
    std::vector<Vec2> positions;
    for (const auto& letter : letters) {
        // A position with no wheel letter is left out, and the path then joins its neighbours
        // directly.
        if (letter) positions.push_back(letter->GetNode().WorldPosition());
    }
    return positions;
}

void TutorialComponent_Swipe::UpdateLine(const std::vector<Vec2>& points) const {
    lines->SetWorldPoints(spline::DoLine(points, lineResolution));
}

Task TutorialComponent_Swipe::Point() {
    Stroke stroke;
    size_t segment = 0;
    while (true) {
        // Read again on every frame, so the line and the pointer follow letters that move.
        const std::vector<Vec2> points = LetterPositions();
        // Fewer than two letters give no path, and the remainder below would be taken by zero for
        // a single one.
        if (segment + 1 >= points.size()) co_return;
        UpdateLine(points);
        // Four letters have segments 0, 1 and 2; after the last, (2 + 1) % 3 returns to the first.
        if (Advance(stroke, points[segment], points[segment + 1])) segment = (segment + 1) % (points.size() - 1);
        co_await NextFrame();
    }
}

void TutorialComponent_Swipe::GetNextWord(GEvent_Data_WordIsCorrect& event) {
    // During the pause the level takes the word again, which must not count twice.
    const size_t next = FirstOpenWord(*event.session);
    if (next == numWordsTutorial) return;
    // Stored before the pause begins, so a repeated event during it compares equal and is dropped.
    numWordsTutorial = next;
    StopPointing();
    UpdateLine({});

    if (next < event.session->Words().size()) {
        // The task is kept so that StopTeaching can cancel it.
        pause = After(Seconds(pauseSeconds), [this] { SetNextPartTutorial(); });
        return;
    }
    StopTeaching();
    myTutorial->FinishTutorial();
}

void TutorialComponent_Swipe::StopTeaching() {
    GEvent_Data_WordIsCorrect::UnregisterListener(this, &TutorialComponent_Swipe::GetNextWord);
    // Otherwise a waiting pause could start another lesson after the tutorial has ended.
    pause.Stop();
}

}  // namespace corvel
