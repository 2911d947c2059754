/*
 * Holds the shipped content to its rules: tables and texts through the fault functions, then the
 * pictures, the sounds, the endings of the music and the size of the assets folder. One test
 * instead feeds small tables with deliberate mistakes to those functions, to show that they find
 * them and how they word them. The tests work on global tables and resources, so each sets up or
 * loads what it needs before it looks anything up.
 */
#include <algorithm>
#include <filesystem>
#include <span>

#include <gmock/gmock.h>

#include "core/image_dictionary/ImageDictionary.h"
#include "core/sound/SoundStoreSettings.h"
#include "engine/resources/TextFile.h"
#include "game/puzzle_tables/ScriptableBBDD.h"
#include "platform/Folders.h"
#include "tests/content/ContentFaults.h"
#include "tests/support/CapturedReports.h"
#include "tests/support/PuzzleFixture.h"

namespace corvel {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

TEST(Content, EveryLanguageIsSound) {
    // Set up before the puzzles are loaded, so that what the readers report while loading is
    // caught as well.
    const CapturedReports reports;
    UseShippedPuzzles();
    for (const LanguageId language : gameLanguages) {
        // The four functions can share one braced list because their signatures are the same; a
        // further one must match them.
        for (const auto check : {OrderFaults, CorvelTableFaults, WordTableFaults, TextFaults}) {
            // ADD_FAILURE does not end the test, so a single run lists the faults of all
            // languages.
            for (const std::string& fault : check(language)) ADD_FAILURE() << fault;
        }
    }
    // The readers' own reports name a repeated id, and an id of an order that has no row.
    EXPECT_THAT(reports.Errors(), IsEmpty());
}

TEST(Content, FaultsAreNamedByLanguageRowAndReason) {
    const CapturedReports reports;
    UseSmallPuzzles();
    BBDDManager::Initialize(ScriptableBBDD::Parse(R"({"Tables": [
        {"Kind": "DicTable_BBDD", "Language": "FR"},
        {"Kind": "LevelWordsTable_BBDD", "Language": "FR", "listWords": [{"ID_LEVELPARAMETERS": 3, "WORDS": "ÉTAT,TAS,ETAT"}]},
        {"Kind": "CorvelTable_BBDD", "Language": "FR", "corvelLevelsList": [
            {"ID": 1, "Word": "MER", "Image1": "nothing"}, {"ID": 2, "Word": "MER"}, {"ID": 3, "Word": "Eau"},
            {"ID": 4, "Word": "海海海"}]}]})"));

    // A superset, because these rows break further rules too: row 2 names no pictures, and 海 is
    // looked up at each occurrence and for both font formats.
    EXPECT_THAT(
        CorvelTableFaults(LanguageId::French),
        IsSupersetOf({"FR, Corvel row 1: there is no picture nothing",
                      "FR, Corvel row 2: MER is already in Corvel row 1", "FR, Corvel row 3: upper-casing changes Eau",
                      "FR, Corvel row 4: Nunito-Black has no glyph for 海"}));
    // The match is exact, so the first word must raise nothing. ÉTAT gives the letters AETT: TAS
    // fails for want of an S, while ETAT can be spelled but equals ÉTAT once the accents are gone.
    EXPECT_THAT(WordTableFaults(LanguageId::French),
                testing::ElementsAre("FR, word row 3: the wheel cannot spell TAS", "FR, word row 3: ETAT comes twice"));

    // An id of the order that has no row is named by the reader, which leaves it out of the order.
    UseSmallPuzzles("1,2,3:4,99;6,21:8");
    (void)OrderFaults(LanguageId::English);
    EXPECT_THAT(reports.Errors(), IsSupersetOf({"La Tabla: EN de parametros no tiene el id 99",
                                                "La Tabla del Corvel: EN de parametros no tiene el id 21"}));

    // The French cell of <NO> is empty and the Spanish one is filled, so the gap must be blamed on
    // French and not on Spanish.
    Resources::Provide(
        "Localization_Template",
        std::make_shared<TextFile>("KEY,EN,ES,FR,DE,PT,RU\n<YES>,Yes,Sí,Oui,Ja,Sim,Да\n<NO>,No,No,,Nein,Não,Нет\n"));
    EXPECT_THAT(TextFaults(LanguageId::French), testing::Contains("FR, text <NO>: it is missing"));
    EXPECT_THAT(TextFaults(LanguageId::Spanish), testing::Not(testing::Contains(testing::HasSubstr("<NO>"))));
}

TEST(Content, EveryListedPictureIsBaked) {
    // Without this an empty dictionary would pass, since the loop would have nothing to test.
    ASSERT_GT(ImageDictionary::instance()->ImagesDictionary.Count(), 0);
    for (const std::string& key : ImageDictionary::instance()->ImagesDictionary.Keys()) {
        EXPECT_TRUE(ImageDictionary::GetImage(key)) << "There is no picture " << key;
    }
}

TEST(Content, EverySoundIsListedAndBaked) {
    const auto store = Resources::Load<SoundStoreSettings>("SoundStoreSettings");
    // A copy, so that adding the music does not change the store, which is a shared resource.
    std::vector<SoundParity> entries = store->Sounds;
    entries.insert(entries.end(), store->Musics.begin(), store->Musics.end());
    std::vector<std::string> aliases;
    for (const SoundParity& entry : entries) {
        // The clip is tested before its length, so a missing clip fails the expectation instead of
        // being dereferenced.
        EXPECT_TRUE(entry.clip.Get() && entry.clip.Get()->Length() > 0) << "There is no sound " << entry.Alias;
        aliases.push_back(entry.Alias);
    }

    // These are named by counting, so no search of the sources finds them.
    std::vector<std::string> counted;
    // Both ends are included: 16 numbers with two names each make 32, and the letters below bring
    // the list to 42.
    for (int key = 0; key <= 15; ++key)
        counted.insert(counted.end(), {"key_" + std::to_string(key), "noKey_" + std::to_string(key)});
    for (int letter = 1; letter <= 10; ++letter) counted.push_back("SelectLetter_" + std::to_string(letter));
    EXPECT_THAT(aliases, IsSupersetOf(counted));
}

// Music loops by being started again, a frame or two after its end. That must fall into a rest.
TEST(Content, MusicEndsInSilence) {
    for (const MusicParity& entry : Resources::Load<SoundStoreSettings>("SoundStoreSettings")->Musics) {
        const WaveFile& file = *entry.clip.Get()->File();
        const std::vector<std::int16_t> samples = file.ReadSamples();
        // The samples of all channels lie in one row, so the count covers a twentieth of a second
        // of each: 2 channels at 44100 Hz give 88200 / 20 = 4410 samples. The file must hold at
        // least that many, as last requires it.
        const auto lastFrames = std::span(samples).last(file.Channels() * file.SampleRate() / 20);
        // Samples of 16 bits reach 32767, so 100 is about 0.3 percent of the full range.
        EXPECT_LT(std::ranges::max(lastFrames), 100) << entry.Alias;
    }
}

TEST(Content, StaysUnderThirtyMegabytes) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folders::Assets())) {
        // Directories are walked but not counted; only regular files have a size to add.
        if (entry.is_regular_file()) bytes += entry.file_size();
    }
    // Decimal megabytes, not units of 1024 * 1024, and exactly 30,000,000 bytes is already too
    // much.
    EXPECT_LT(bytes, 30'000'000U);
}

}  // namespace
}  // namespace corvel
