#pragma once

#include <string>
#include <vector>

#include "game/profile/Profile_Template.h"

namespace corvel {

/// The profile as the game saved it before it had letter wheels: in the same file, with a history for each language
/// and no rank.
class CorvelOldProfile : public Data<CorvelOldProfile> {
public:
    struct LanguageProgress {
        std::vector<LevelProfile> history;
        bool gameBeated = false;
        bool gameGotNewLevels = false;
        int unlockTileAnimation = -1;
        int endgameDificulty = 0;
        std::vector<int> endgameRandomLevels;
    };

    PlayerConfig Settings;
    bool CookiesSeen = false;
    SerializedCurrencyDictionary Currency;
    GDPRAnswerEnum GDPRAnswer = GDPRAnswerEnum::NoAnswer;
    bool RatePopUpSeen = false;
    int NumberOfIntertitials = 0;
    bool DailyGiftSaw = false;
    int NumberOfRewardeds = 0;
    int ShowTiredPanel_WaitLevels = 2;

    std::string SAVE_FILE() const override { return Profile_Template::fileName; }

    /// Languages without progress of their own share the English one.
    LanguageProgress& ProgressIn(LanguageId language);
    /// The history of this record's own language.
    const std::vector<LevelProfile>& GetHistoryCandidate() { return ProgressIn(Settings.ChosenLanguage).history; }
    std::vector<std::string>& TutorialsCompleted() { return tutorialsCompleted; }

    // These go by the selected language.

    bool GameBeated() { return Selected().gameBeated; }
    void SetGameBeated(bool beaten) { Selected().gameBeated = beaten; }
    bool GameGotNewLevels() { return Selected().gameGotNewLevels; }
    void SetGameGotNewLevels(bool arrived) { Selected().gameGotNewLevels = arrived; }
    int EndgameDificulty() { return Selected().endgameDificulty; }
    void SetEndgameDificulty(int difficulty) { Selected().endgameDificulty = difficulty; }

    void Describe(Members& m);

private:
    LanguageProgress& Selected();

    std::vector<std::string> tutorialsCompleted;
    LanguageProgress english;
    LanguageProgress french;
    LanguageProgress german;
    LanguageProgress portuguese;
    LanguageProgress russian;
    LanguageProgress spanish;
};

}  // namespace corvel
