#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/currency/RewardData.h"
#include "game/session/KeyData.h"
#include "game/session/LevelSession_Template.h"
#include "game/session/WordData.h"

namespace corvel {

class Profile;

/// The level being played, in either mode, with the rules of both. Always held by a shared_ptr: an operation that ends
/// the level has the game flow replace the session, and keeps it alive until it returns.
///
/// A stored level that could not be played to its end is reported, and loads as a fresh session.
class LevelSession : public LevelSession_Template {
public:
    static constexpr int MAX_WORDS = 13;

    bool ThisSessionAlreadyGotInterstitial = false;
    /// Play has begun in the level's scene.
    bool IsGameSceneStarted = false;

    /// A word level's first word without its accents, and the same letters in the order of the wheel.
    std::string MainWord;
    std::string MainWord_Shuffled;
    bool isChestRegister = false;
    bool hasChest = false;
    bool chestNotificationActive = false;
    std::vector<std::string> hiddenWordsReclaimed;
    bool StartBeesLaunched = false;

    /// What the play streak has granted for this level.
    std::vector<RewardData> ThisLevelStreak;
    bool StreakChecked = false;

    using LevelSession_Template::LevelSession_Template;
    /// Leaves out the board and the other members of this class.
    LevelSession(const LevelSession& other) : LevelSession_Template(other) {}

    /// Starts the level in its own mode. For 0, and for an id without a puzzle, it starts a random level. With nothing
    /// to play at all it reports an error, stays fresh and answers false.
    bool StartSession(int level_id, int level, int tile, bool lastLevel);
    void StartSession(const LevelParameters& definition, int level, int tile, bool lastLevel);

    /// 1 for any session that has been started.
    float ResolveBeated() const override { return NewSession ? 0 : 1; }

    bool ShowNewLevelsPopUp() const { return showNewLevelsPopUp; }
    void SetShowNewLevelsPopUp(bool show) { showNewLevelsPopUp = show; }

    // The Corvel mode. Its controller places keys and takes them back by writing into `KeyboardCharacters_list`.

    void CorvelStartSession(int level_id, int level, int tile, bool lastLevel);
    void CorvelStartSession(const LevelParameters& definition, int level, int tile, bool lastLevel);

    /// The keyboard; each key stands at the index of its `KeyBoard_Position`. Built when there is none.
    std::vector<KeyData>& KeyboardCharacters_list();
    void SetKeyboardCharacters_list(std::vector<KeyData> keys) { keyboardCharacters = std::move(keys); }
    /// The keys that start in the first slots. Built when there are none.
    std::vector<KeyData>& FreeChars_list();
    void SetFreeChars_list(std::vector<KeyData> keys) { freeChars = std::move(keys); }

    /// What stands in each slot of the answer.
    std::vector<std::optional<KeyData>> PreviewChars();
    std::optional<KeyData> LookUpKeyData_InSelectedPosition(int index);
    bool IsThisKeyOnTheRightSpot(const KeyData& key) const;

    // The word mode. Each change is announced by the events of SessionEvents.h.

    void WordGameStartSession(int level_id, int level, int tile, bool lastLevel);
    void WordGameStartSession(const LevelParameters& definition, int level, int tile, bool lastLevel);

    /// In the order of the panel; each stands at the index of its id.
    const std::vector<WordData>& Words() const { return words; }

    /// Announces the word as correct, wrong or hidden. A hidden word goes into the profile's set.
    void CheckWord(std::string word, Profile& profileInstance, int delayIndex = -1, int MaxRocketDelay = -1);

    /// "Hint" shows one letter, "Rocket" up to three, "Bullseye" the selected one.
    void GiveHint(std::string HintType, const std::optional<LetterData>& selectedLetter = {});
    /// Letters that a hint could show: those nearest the start of their words first, at random among equals.
    std::vector<LetterData> GiveHiddenLetter(int amount) const;
    /// Shows one letter. A word whose letters are then all hinted counts as found.
    void SetHint(const std::string& HintType, const LetterData& letter, int index, int maxIndex, bool launchAnalytics);

    int AmountOfWordsAceptingBees() const;
    /// Answers how many words got a bee.
    int StartingBees(int amount);

    /// True without words, too.
    bool IsGameEnded() const;
    /// -1 without words.
    int WordsRemaining() const;

    void Describe(Members& m);
    void OnAfterDeserialize();

private:
    void ClearBoard();
    bool CanBeResumed() const;
    bool AreKeysSound() const;
    bool AreWordsSound() const;

    void Create_FreeChar_List();
    void Create_KeyboardCharacters();
    void ResetRandomImgKeyValues();
    ImgKeyEnum RandomImgKey();

    void CreateWords();
    std::optional<WordData> FindDataWord(const std::string& word) const;
    void JudgeLevelWord(WordData match, const std::string& submitted, int delayIndex, int maxRocketDelay);
    void FireWrongWord(const std::string& submitted, bool repeated, std::optional<WordData> match);
    std::vector<WordData> GetWords_ApplicableBees() const;
    std::vector<WordData> ApplyBeeMechanic(int amount);

    bool showNewLevelsPopUp = false;
    std::vector<KeyData> keyboardCharacters;
    std::vector<KeyData> freeChars;
    /// The colours not yet drawn in this round of four.
    std::vector<ImgKeyEnum> randomImgKeyValues;
    std::vector<WordData> words;
};

}  // namespace corvel
