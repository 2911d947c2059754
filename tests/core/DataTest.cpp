/*
 * Tests saving and loading of encrypted records. A save leaves two equal files, the main one and
 * its twin, and a load takes the later copy that can be read, so the tests damage, remove or
 * interrupt these files and check which record comes back. The fixture runs on a virtual clock
 * that moves on with each save, which makes the order of the copies exact. The last test covers
 * the JSON form of the serializable dictionary.
 */
#include <cstdlib>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/persistence/Data.h"
#include "core/persistence/SaveCipherSettings.h"
#include "core/persistence/SerializableDictionary.h"
#include "engine/resources/Resources.h"
#include "platform/DeviceClock.h"
#include "platform/Folders.h"
#include "tests/support/CapturedReports.h"
#include "tests/support/FailingFiles.h"

namespace corvel {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::Pair;
using testing::StartsWith;

struct Purse : Data<Purse> {
    // No test saves -1, so finding it after a load means that no file could be read.
    int coins = -1;
    bool unwritable = false;

    std::string SAVE_FILE() const override { return "purse.dat"; }
    void Describe(Members& m) {
        // The base members come first, which fixes their place in the JSON that the openssl test
        // compares as text.
        Data::Describe(m);
        m("coins", coins);
    }
    void OnBeforeSerialize() const {
        // Stands for a record that fails while it is being turned into text.
        if (unwritable) throw std::runtime_error("no form");
    }
};

class DataTest : public testing::Test {
protected:
    DataTest() { DeviceClock::UseVirtual(DateTime(2025, 3, 10, 12, 0, 0, DateKind::Utc)); }

    static std::shared_ptr<Purse> Save(int coins) {
        // Gives each save a later time than the one before; with equal times a load could not tell
        // which copy is newer.
        DeviceClock::Advance(TimeSpan::FromTicks(1));
        const auto purse = std::make_shared<Purse>();
        purse->coins = coins;
        purse->Save();
        return purse;
    }
    // Loads through a new record, so the result cannot come from values still held by the one that
    // was saved.
    static std::shared_ptr<Purse> Load() { return std::make_shared<Purse>()->Load(); }

    CapturedReports reports;
    const Files::Path main = Folders::Data() / "purse.dat";
    const Files::Path twin = Folders::Data() / "temp_purse.dat";
};

TEST_F(DataTest, LoadsWhatWasSaved) {
    DeviceClock::SetZone(TimeSpan::FromHours(2));
    const auto saved = Save(25);
    const auto loaded = saved->Load();
    EXPECT_NE(loaded, saved);
    EXPECT_EQ(loaded->coins, 25);
    // The clock stands still between saving and loading, so the times must match exactly, here in
    // a zone two hours off UTC.
    EXPECT_EQ(loaded->Save_Time, DateTime::Now());
    EXPECT_TRUE(loaded->FirstSave);
    EXPECT_EQ(Files::Read(main), Files::Read(twin));
}

TEST_F(DataTest, AnUnsaveableRecordWritesNothingAndLoadsItself) {
    const auto purse = std::make_shared<Purse>();
    purse->Saveable = false;
    purse->Save();
    EXPECT_TRUE(std::filesystem::is_empty(Folders::Data()));
    // Compares pointers: the same object comes back, not a copy of it.
    EXPECT_EQ(purse->Load(), purse);
}

TEST_F(DataTest, LoadsTheLaterOfTheCopiesThatCanBeRead) {
    Save(1);
    const std::string earlier = Files::Read(main);
    Save(2);
    const std::string later = Files::Read(main);
    // Cancels the tick that the next save adds. The saves happen at ticks 1, 2 and again 2, so the
    // third copy differs in coins but not in time.
    DeviceClock::Advance(TimeSpan::FromTicks(-1));
    Save(3);
    const std::string equallyLate = Files::Read(main);
    // 32 bytes are two whole AES blocks, so the length alone does not give the cut away.
    const std::string cut = later.substr(0, 32);
    // With CBC a changed byte garbles its whole block on decryption, so the start of the JSON is
    // lost.
    const std::string altered = "?" + later.substr(1);

    // Each case gives the bytes of the main file, those of the twin and the coins expected. With
    // equal times the main file wins, hence 2 and not 3; with no readable copy the default of -1
    // remains.
    const std::tuple<std::string, std::string, int> cases[] = {
        {earlier, later, 2}, {later, earlier, 2}, {later, equallyLate, 2}, {earlier, cut, 1},
        {cut, later, 2},     {"", earlier, 1},    {altered, cut, -1},
    };
    for (const auto& [mainBytes, twinBytes, coins] : cases) {
        Files::Write(main, mainBytes);
        Files::Write(twin, twinBytes);
        EXPECT_EQ(Load()->coins, coins);
    }
    // Passing over an unreadable copy is not an error worth reporting, even when both are
    // unreadable.
    EXPECT_THAT(reports.Errors(), ElementsAre());
}

TEST_F(DataTest, AFailureAtAnyStepLeavesTheOldRecordOrTheNew) {
    for (const auto mode : {FailingFiles::Mode::Once, FailingFiles::Mode::CutOff}) {
        // An earlier accident may have left just one of the two files.
        for (const Files::Path& lost : {Folders::Data() / "neither", main, twin}) {
            bool failed = true;
            // Moves the failure one file operation further each time and stops after the first
            // save that meets none, so each step is covered without the test knowing how many
            // there are.
            for (int step = 0; failed; ++step) {
                // Starts each round from a good old record in both files, before one of them is
                // taken away.
                Save(1);
                Files::Remove(lost);
                const std::size_t reportsBefore = reports.Errors().size();
                {
                    // The scope ends the failures before the load below; HasFailed must be read
                    // while the object still exists.
                    const FailingFiles failing(step, mode);
                    // A save must release its lock even when it fails, or the record could not be
                    // saved again.
                    EXPECT_FALSE(Save(2)->SaveLock);
                    failed = failing.HasFailed();
                }
                // After a failure either record will do, as the new one may have been complete
                // already. Without a failure both choices are 2, so only the new one passes.
                EXPECT_THAT(Load()->coins, AnyOf(failed ? 1 : 2, 2)) << "step " << step << " without " << lost;
                // The bool adds 0 or 1: a failed save makes exactly one report, a successful one
                // none.
                EXPECT_EQ(reports.Errors().size(), reportsBefore + failed);
            }
        }
    }
    EXPECT_THAT(reports.Errors().at(0), StartsWith("DATA: Save Failed!, reason: "));
}

TEST_F(DataTest, TheTwinIsOnTheDiskBeforeTheMainFileIsTouched) {
    std::vector<FileOperation> twinSteps;
    bool mainTouched = false;
    Files::Intercept([&](FileOperation operation, const Files::Path& path) {
        mainTouched |= path.string().starts_with(main.string());
        // Compares beginnings, so that a temporary file whose name extends the twin's counts as
        // well. Recording stops once the main file is touched, so the list holds only what came
        // before.
        if (!mainTouched && path.string().starts_with(twin.string())) twinSteps.push_back(operation);
    });
    Save(1);
    // The callback refers to local variables of this test, so it must be gone before they are.
    Files::Intercept(nullptr);
    EXPECT_THAT(twinSteps,
                ElementsAre(FileOperation::Open, FileOperation::Write, FileOperation::Flush, FileOperation::Rename));
}

TEST_F(DataTest, ARecordThatCannotBeSerialisedIsReportedAndCanBeSavedLater) {
    const auto purse = Save(1);
    purse->coins = 2;
    purse->unwritable = true;
    purse->Save();
    EXPECT_THAT(reports.Errors(), ElementsAre("DATA: Save Failed!, reason: no form"));
    // The failed save has left the earlier record in place.
    EXPECT_EQ(Load()->coins, 1);

    purse->unwritable = false;
    // The same object saves again, which shows that the failure left no lock behind.
    purse->Save();
    EXPECT_EQ(Load()->coins, 2);
}

TEST_F(DataTest, TheFilesAreThoseOfTheOpensslCommand) {
    const auto cipher = Resources::Load<SaveCipherSettings>(SaveCipherSettings::resourceName);
    const auto openssl = [&](const char* direction, const Files::Path& from, const Files::Path& to) {
        // Key and vector are passed as two hex digits for each byte; the leading zero matters, as
        // 10 must become 0a and not a. The test needs the openssl program and sees its absence as
        // a nonzero result.
        return std::system(fmt::format("openssl enc -aes-256-cbc {} -K {:02x} -iv {:02x} -in '{}' -out '{}'", direction,
                                       fmt::join(cipher->JSON_ENCRYPTED_KEY, ""),
                                       fmt::join(cipher->InitializationVector, ""), from.string(), to.string())
                               .c_str());
    };
    const Files::Path plain = Folders::Data() / "plain.json";

    Files::Write(plain, R"({"coins": 77})");
    ASSERT_EQ(openssl("-e", plain, main), 0);
    // The JSON names only the coins, so a record loads even when its other members are missing.
    EXPECT_EQ(Load()->coins, 77);

    const auto saved = Save(78);
    ASSERT_EQ(openssl("-d", main, plain), 0);
    // Fixes the exact text, including the order of the members and the lack of spaces. The doubled
    // braces are how fmt writes single ones.
    EXPECT_EQ(Files::Read(plain),
              fmt::format(R"({{"Save_Time_Binary":{},"Saveable":true,"FirstSave":true,"coins":78}})",
                          saved->Save_Time_Binary));
}

TEST_F(DataTest, TheLenientLoadReportsAFileThatCannotBeDecrypted) {
    // These 17 bytes are not a multiple of the 16-byte block, so they cannot be decrypted. Unlike
    // Load, this way of loading reports that and returns null.
    Files::Write(main, "not a cipher text");
    EXPECT_FALSE(Purse::LoadFrom_old("purse.dat"));
    EXPECT_THAT(reports.Errors(), ElementsAre(testing::MatchesRegex("LoadFailed: Decrypting: .* @ -> purse.dat")));
}

TEST(SerializableDictionary, IsStoredAsTwoArrays) {
    using Wallet = SerializableDictionary<std::string, int>;
    // The entries keep the order of insertion, b before a, and a key belongs to the value at the
    // same index.
    EXPECT_EQ(ToJson(Wallet{{"b", 1}, {"a", 2}}).Dump(), R"({"_keys":["b","a"],"_values":[1,2]})");

    const auto read = [](const char* text) {
        // The old entry shows whether reading replaces the content or leaves it alone.
        Wallet wallet{{"old", 9}};
        ReadJson(Json::Parse(text), wallet);
        return std::vector(wallet.begin(), wallet.end());
    };
    // A key without a value gets 0. In the next case a repeated key keeps its last value, 2, and
    // the surplus 3 is dropped.
    EXPECT_THAT(read(R"({"_keys":["a","b"],"_values":[1]})"), ElementsAre(Pair("a", 1), Pair("b", 0)));
    EXPECT_THAT(read(R"({"_keys":["a","a"],"_values":[1,2,3]})"), ElementsAre(Pair("a", 2)));
    // With only one of the two arrays nothing is read and the old entry stays, whereas two empty
    // arrays clear the dictionary.
    EXPECT_THAT(read(R"({"_keys":["a"]})"), ElementsAre(Pair("old", 9)));
    EXPECT_THAT(read(R"({"_keys":[],"_values":[]})"), ElementsAre());
    // An object without the two arrays is read as plain keys and values, and also replaces the old
    // content.
    EXPECT_THAT(read(R"({"plain":4})"), ElementsAre(Pair("plain", 4)));
}

}  // namespace
}  // namespace corvel
