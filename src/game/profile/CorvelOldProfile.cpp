/*
 * Ties the fields of the older profile to their keys in the save. Each language's progress is one
 * struct in memory but a set of flat keys in the file, a prefix followed by a language code. The
 * accessors for the selected language and the key mapping both reach that struct through
 * `ProgressIn`.
 */
#include "game/profile/CorvelOldProfile.h"

#include "core/localization/Localization.h"

namespace corvel {

CorvelOldProfile::LanguageProgress& CorvelOldProfile::ProgressIn(LanguageId language) {
    switch (language) {
        case LanguageId::French: return french;
        case LanguageId::German: return german;
        case LanguageId::Portuguese: return portuguese;
        case LanguageId::Russian: return russian;
        case LanguageId::Spanish: return spanish;
        default: return english;
    }
}

// Goes by the language the game is using now, while `GetHistoryCandidate` goes by the one stored
// in this record. The two can differ.
CorvelOldProfile::LanguageProgress& CorvelOldProfile::Selected() {
    return ProgressIn(Localization::SelectedLanguage());
}

void CorvelOldProfile::Describe(Members& m) {
    Data::Describe(m);
    m("Settings", Settings);
    m("CookiesSeen", CookiesSeen);
    m("Currency", Currency);
    m("GDPRAnswer", GDPRAnswer);
    m("RatePopUpSeen", RatePopUpSeen);
    m("_TutorialsCompleted", tutorialsCompleted);

    // `member` picks the field and the code picks the struct, so "history_" with "ES" gives the
    // key "history_ES". The order of the codes only sets the order of the visits.
    const auto perLanguage = [&](const std::string& prefix, auto member, std::initializer_list<const char*> codes) {
        for (const char* code : codes) m(prefix + code, ProgressIn(StringToLanguage(code)).*member);
    };
    perLanguage("history_", &LanguageProgress::history, {"ES", "EN", "PT", "FR", "RU", "DE"});
    perLanguage("gamebeated_", &LanguageProgress::gameBeated, {"ES", "EN", "PT", "RU", "FR", "DE"});
    perLanguage("gameGotNewLevels_", &LanguageProgress::gameGotNewLevels, {"ES", "EN", "PT", "RU", "FR", "DE"});
    perLanguage("_UnlockTileAnimation_", &LanguageProgress::unlockTileAnimation, {"EN", "ES", "DE", "PT", "FR", "RU"});
    perLanguage("_endgameDificulty_", &LanguageProgress::endgameDificulty, {"EN", "DE", "ES", "FR", "PT", "RU"});
    perLanguage("_engameRandomLevels_", &LanguageProgress::endgameRandomLevels, {"EN", "ES", "PT", "RU", "FR", "DE"});

    m("NumberOfIntertitials", NumberOfIntertitials);
    m("DailyGiftSaw", DailyGiftSaw);
    m("NumberOfRewardeds", NumberOfRewardeds);
    m("ShowTiredPanel_WaitLevels", ShowTiredPanel_WaitLevels);
}

}  // namespace corvel
