#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "platform/Unicode.h"
#include "tests/support/CorvelJourney.h"

namespace corvel {
namespace {

/// Ten tests of twenty make the two hundred.
constexpr int killsPerTest = 20;
/// About as many steps as the disk takes in a level, from its start to the next.
constexpr int stepsInALevel = 120;

const Json& Money(const Json& profile) {
    const Json::Array& names = profile["Currency"]["_keys"].AsArray();
    const auto index = std::ranges::find(names, Json("Money")) - names.begin();
    return profile["Currency"]["_values"].AsArray().at(index);
}

size_t LevelsWon(const Json& profile) {
    return profile.IsNull() ? 0 : profile["_LevelHistory"].AsArray().size();
}

class Kills : public CorvelJourney, public testing::WithParamInterface<int> {
protected:
    void SetUp() override { PostponeGift(); }

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }

    /// Remembers the most coins that the game has held with so many levels won: a start may not give it more.
    Json Note() {
        Json profile = Saves()["profile"];
        if (profile.IsNull()) return profile;
        int& most = mostCoins[LevelsWon(profile)];
        most = std::max(most, static_cast<int>(Money(profile).AsInteger()));
        return profile;
    }

    /// The newer of a record's two copies that can be read, as a start should find it.
    Json LastSaved(const std::string& fileName) {
        const Json main = ReadSave(fileName);
        const Json twin = ReadSave("temp_" + fileName);
        if (main.IsNull() || twin.IsNull()) return main.IsNull() ? twin : main;
        return twin["Save_Time_Binary"].AsInteger() > main["Save_Time_Binary"].AsInteger() ? twin : main;
    }

    /// Does something a player would for a while, with the disk stopping somewhere in it or not. Says what it did.
    std::string GoOn() {
        std::string done;
        diskStopped = Between(0, 1) == 0;
        if (diskStopped) {
            const auto steps = Ask("files")["steps"].AsInteger();
            const int more = Between(0, stepsInALevel);
            Ask("files " + std::to_string(steps + more));
            done = "the disk stopped after " + std::to_string(more) + " steps, ";
        }
        switch (Between(0, 4)) {
            case 0:
                done += "a level was won";
                PlayOne();
                break;
            case 1:
                done += "two levels were won";
                PlayOne();
                PlayOne();
                break;
            case 2:
                done += "letters were placed";
                PlaceSomeLetters();
                break;
            case 3:
                // Going to the background saves.
                done += "letters were placed and the game was sent away and back";
                PlaceSomeLetters();
                Pause();
                Resume();
                break;
            default:
                done += "a level was won and letters placed in the next";
                PlayOne();
                GoToBoard();
                PlaceSomeLetters();
                break;
        }
        const int tenths = Between(0, 30);
        Wait(tenths / 10.0);
        return done + ", and " + std::to_string(tenths) + " tenths of a second passed";
    }

    void PlayOne() {
        Play(1);
        Note();
    }

    void PlaceSomeLetters() {
        if (Scene() == "CorvelGame") {
            const std::u32string answer = ToCodePoints(Answer());
            const size_t next = ToCodePoints(Row()).find('_');
            if (next != std::u32string::npos) Type(ToUtf8(answer.substr(next, Between(1, 2))));
        } else {
            const Json::Array words = Ask("answer")["words"].AsArray();
            Ask("spell " + words.at(Between(1, static_cast<int>(words.size()) - 1)).AsString());
        }
    }

    std::mt19937 random{static_cast<unsigned>(GetParam())};
    std::map<size_t, int> mostCoins;
    bool diskStopped = false;
};

TEST_P(Kills, AStartHasTheLastSavedProgressAndPaysNoLevelTwice) {
    Launch();
    for (int kill = 0; kill < killsPerTest; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        GoToBoard();
        const size_t wonBefore = LevelsWon(Note());
        const Json playBefore = LastSaved("SessionFile.dat")["_sessionStarted_binary"];
        ASSERT_THAT(TakeErrors(), testing::IsEmpty());
        const std::string done = GoOn();
        SCOPED_TRACE(done);
        Note();
        Kill();
        // A game that cannot save says so.
        if (diskStopped) TakeErrors();

        const Json saved = LastSaved("ProfileFile.dat");
        const Json session = LastSaved("SessionFile.dat");
        Launch();
        Json profile;
        WaitUntil("the profile to be loaded", [&] { return !(profile = Saves()["profile"]).IsNull(); });
        if (!saved.IsNull()) {
            EXPECT_EQ(profile["_LevelHistory"], saved["_LevelHistory"]);
            EXPECT_EQ(Money(profile).AsInteger(), Money(saved).AsInteger());
        }

        // Into the menu or a level, where a finished session is merged.
        Wait(2);
        profile = Saves()["profile"];
        const Json::Array& history = profile["_LevelHistory"].AsArray();
        std::set<std::int64_t> plays;
        for (const Json& level : history) {
            EXPECT_TRUE(plays.insert(level["_sessionStarted_binary"].AsInteger()).second)
                << "one play of level " << level["Parameters"]["ID"].AsInteger() << " is in the history twice";
        }
        ASSERT_GE(history.size(), wonBefore) << "levels won before the disk stopped were lost";
        // A play that was saved goes on, or is in the history.
        if (!playBefore.IsNull() && Saves()["session"]["_sessionStarted_binary"] != playBefore) {
            EXPECT_TRUE(plays.contains(playBefore.AsInteger())) << "the level that was being played was lost";
        }
        ASSERT_GE(history.size(), LevelsWon(saved));
        for (size_t index = 0; index < LevelsWon(saved); ++index) {
            EXPECT_EQ(history[index], saved["_LevelHistory"].AsArray()[index]) << "history entry " << index;
        }
        // The one level that may be added is the saved session's, finished before the game was killed.
        if (history.size() > LevelsWon(saved)) {
            ASSERT_EQ(history.size(), LevelsWon(saved) + 1);
            EXPECT_TRUE(session["FinishedSession"].AsBool());
            EXPECT_EQ(history.back()["_sessionStarted_binary"], session["_sessionStarted_binary"]);
            EXPECT_LE(Money(profile).AsInteger(), mostCoins[history.size()]);
        }
    }
    GoToBoard();
    Play(1);
    Quit();
}

INSTANTIATE_TEST_SUITE_P(, Kills, testing::Range(1, 11), [](const auto& info) { return std::to_string(info.param); });

}  // namespace
}  // namespace corvel
