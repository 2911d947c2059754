#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/resources/Resources.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Strings.h"
#include "platform/Unicode.h"
#include "sdk/Calls.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Journey.h"
#include "tests/support/SaveFiles.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Driver.h"

namespace corvel {
namespace {

/// Spoils values, texts and bytes in the ways that a broken disk, a careless editor or a hostile server would.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random(seed) {}

    /// One to three values of the tree changed, removed or replaced by something of another kind.
    Json Tree(Json tree) {
        for (int changes = 1 + Below(3); changes > 0; --changes) {
            int index = Below(Count(tree));
            tree = Changed(tree, index).value_or(Json());
        }
        return tree;
    }

    /// The separators and numbers that a game's texts are made of, moved, doubled and made absurd.
    std::string Text(std::string text) {
        static const std::vector<std::string> pieces{
            ",", ";", ":", ";;", ",,", "-1", "0", "99999999999", "2147483648", "1e9", "abc", " ", "\xC3", "é", "#",
        };
        for (int changes = 1 + Below(3); changes > 0; --changes) {
            const size_t at = text.empty() ? 0 : Below(static_cast<int>(text.size()) + 1);
            switch (Below(5)) {
                case 0: text.insert(at, Any(pieces)); break;
                case 1: text.erase(at, 1 + Below(8)); break;
                case 2: text = text.substr(0, at); break;
                case 3: text += text; break;
                default:
                    if (at < text.size()) text[at] = Any(pieces).front();
                    break;
            }
        }
        return text;
    }

    std::string Bytes(std::string bytes) {
        const auto at = [&] { return bytes.empty() ? size_t{0} : static_cast<size_t>(Below(bytes.size())); };
        switch (Below(6)) {
            case 0:
                for (int flips = 1 + Below(4); flips > 0 && !bytes.empty(); --flips) bytes[at()] ^= 1 << Below(8);
                break;
            case 1: bytes.resize(at()); break;
            case 2:
                for (int more = 1 + Below(40); more > 0; --more) bytes += static_cast<char>(Below(256));
                break;
            case 3:
                std::fill_n(bytes.begin() + static_cast<long>(at()), std::min<size_t>(16, bytes.size() - at()), '\0');
                break;
            case 4:
                for (char& byte : bytes) byte = static_cast<char>(Below(256));
                break;
            default: bytes.clear(); break;
        }
        return bytes;
    }

    int Below(size_t count) { return std::uniform_int_distribution(0, static_cast<int>(count) - 1)(random); }
    template <class T>
    const T& Any(const std::vector<T>& from) {
        return from.at(Below(from.size()));
    }

private:
    static int Count(const Json& value) {
        int count = 1;
        if (value.IsArray()) {
            for (const Json& item : value.AsArray()) count += Count(item);
        } else if (value.IsObject()) {
            for (const auto& [name, member] : value.AsObject()) count += Count(member);
        }
        return count;
    }

    /// The tree with the value at `index`, counted depth first, changed; none for a value that is removed.
    std::optional<Json> Changed(const Json& value, int& index) {
        if (index-- == 0) return Spoilt(value);
        if (value.IsArray()) {
            Json::Array items;
            for (const Json& item : value.AsArray()) {
                if (auto changed = Changed(item, index)) items.push_back(std::move(*changed));
            }
            return items;
        }
        if (value.IsObject()) {
            Json::Object members;
            for (const auto& [name, member] : value.AsObject()) {
                if (auto changed = Changed(member, index)) members.emplace_back(name, std::move(*changed));
            }
            return members;
        }
        return value;
    }

    std::optional<Json> Spoilt(const Json& value) {
        static const std::vector<Json> strangers{
            nullptr,
            true,
            false,
            0,
            -1,
            -2'147'483'649,
            9'007'199'254'740'993,
            1e300,
            -0.5,
            "",
            "x",
            std::string(5000, '9'),
            Json::Array{},
            Json::Object{},
        };
        switch (Below(4)) {
            case 0: return std::nullopt;
            case 1:
                if (value.IsString()) return Text(value.AsString());
                if (value.IsArray() && !value.AsArray().empty()) {
                    Json::Array items = value.AsArray();
                    switch (Below(3)) {
                        case 0: items.insert(items.end(), items.begin(), items.end()); break;
                        case 1: std::ranges::reverse(items); break;
                        default: items.resize(Below(items.size())); break;
                    }
                    return items;
                }
                if (value.IsInteger()) {
                    // Turned round and made larger, as far as that stays a number.
                    const std::int64_t number = value.AsInteger();
                    if (number == std::numeric_limits<std::int64_t>::min()) return 0;
                    return std::abs(number) < std::int64_t{1} << 50 ? -number * (1 + Below(1000)) : -number;
                }
                return Any(strangers);
            case 2: return Json::Array{value, value};
            default: return Any(strangers);
        }
    }

    std::mt19937 random;
};

std::string Shortened(std::string text) {
    constexpr size_t longest = 600;
    if (text.size() > longest) text = text.substr(0, longest) + "...";
    return text;
}

/// A journey that starts the game on spoilt input, again and again on one data folder.
class Mutation : public Journey {
protected:
    /// Gives up unless the game, within a minute of its time, reaches the menu or a level, and can then win levels.
    void StartsAndPlays(int levels) {
        Launch();
        bool started = false;
        for (int second = 0; second < 60 && !started; ++second) {
            Wait(1);
            const std::string scene = Scene();
            started = scene == "Menu" || scene == "LevelsMenu" || scene == "CorvelGame" || scene == "Game";
        }
        ASSERT_TRUE(started) << "the start hangs in the scene " << Scene();
        if (const Json played = Try("play " + std::to_string(levels)); played.Find("error")) {
            // An order that names no puzzle leaves nothing to play: the game must say so, and stay where it can be
            // left.
            const std::vector<std::string> errors = TakeErrors();
            EXPECT_THAT(errors, testing::Contains(testing::HasSubstr("there is no other to play")))
                << played["error"].AsString();
            EXPECT_THAT(Scene(), testing::AnyOf("Menu", "LevelsMenu"));
            for (const std::string& error : errors) reported.insert(error.substr(0, error.find('\n')));
        }
        Kill();
    }

    /// Takes the errors reported, which spoilt input may rightly cause, for a list at the end.
    void NoteErrors() {
        for (const std::string& error : TakeErrors()) reported.insert(error.substr(0, error.find('\n')));
    }

    void TearDown() override {
        NoteErrors();
        if (!reported.empty())
            fmt::print("Reported:\n  {}\n", Join(std::vector(reported.begin(), reported.end()), "\n  "));
        Journey::TearDown();
    }

    void ForgetEverything() {
        std::filesystem::remove_all(DataFolder());
        Files::MakeFolder(DataFolder());
    }

    std::set<std::string> reported;
};

// Saves.

constexpr const char* records[] = {"ProfileFile.dat", "SessionFile.dat"};
constexpr int saveSlices = 8;
constexpr int savesEach = 15;

class SpoiltSaves : public Mutation, public testing::WithParamInterface<int> {
protected:
    /// A player four levels on, in the middle of the fifth.
    void Prepare() {
        Launch();
        Play(4);
        GoToBoard();
        Quit();
        for (const char* record : records) {
            for (const std::string& name : {std::string(record), "temp_" + std::string(record)})
                good.emplace_back(name, Files::Read(DataFolder() / name));
        }
    }

    void PutBack() {
        ForgetEverything();
        for (const auto& [name, bytes] : good) Files::Write(DataFolder() / name, bytes);
    }

    size_t WonLevels() { return SaveFiles::Read(DataFolder() / records[0])["_LevelHistory"].AsArray().size(); }

    std::vector<std::pair<std::string, std::string>> good;
};

TEST_P(SpoiltSaves, AsJsonLeadToAPlayableGame) {
    Mutator mutator(GetParam());
    Prepare();
    for (int round = 0; round < savesEach && !HasFailure(); ++round) {
        PutBack();
        std::string changes;
        for (const char* record : records) {
            if (mutator.Below(3) == 0) continue;
            const Json spoilt = mutator.Tree(SaveFiles::Read(DataFolder() / record));
            WriteSave(record, spoilt);
            changes += fmt::format("{}: {}\n", record, Shortened(spoilt.Dump()));
        }
        SCOPED_TRACE(changes);
        StartsAndPlays(2);
        NoteErrors();
    }
}

TEST_P(SpoiltSaves, AsBytesLeadToAPlayableGameAndKeepTheGoodCopy) {
    Mutator mutator(GetParam() + 1000);
    Prepare();
    const size_t won = WonLevels();
    for (int round = 0; round < savesEach && !HasFailure(); ++round) {
        PutBack();
        // One copy or both, of either record.
        const std::string record = records[mutator.Below(2)];
        const int copies = mutator.Below(3);
        std::vector<std::string> spoilt;
        if (copies != 1) spoilt.push_back(record);
        if (copies != 0) spoilt.push_back("temp_" + record);
        for (const std::string& name : spoilt) {
            Files::Write(DataFolder() / name, mutator.Bytes(Files::Read(DataFolder() / name)));
        }
        SCOPED_TRACE(Join(spoilt, " and ") + " spoilt");
        Launch();
        WaitUntil("the profile", [&] { return !Saves()["profile"].IsNull(); });
        const size_t history = Saves()["profile"]["_LevelHistory"].AsArray().size();
        // Without a profile there is no knowing which levels were won.
        if (record == records[0] && spoilt.size() == 2) {
            EXPECT_EQ(history, 0U);
        } else {
            EXPECT_EQ(history, won);
        }
        Kill();
        StartsAndPlays(1);
        NoteErrors();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SpoiltSaves, testing::Range(1, saveSlices + 1));

// Remote values, through the source that the remote configuration service reads.

const std::vector<std::string> remoteKeys{
    "ADS",
    "DAILYGIFT_DATA",
    "GAME_PLAY",
    "IAPS",
    "INTERSTITIAL_CHECKS",
    "LAST_APP_VERSION",
    "LEVEL_ORDER_DE",
    "LEVEL_ORDER_EN",
    "LEVEL_ORDER_ES",
    "LEVEL_ORDER_FR",
    "LEVEL_ORDER_PT",
    "LEVEL_ORDER_RU",
    "NOTIFICATIONS",
    "PROGRESSION",
    "ROTATORY",
    "ROULETTE",
    "SPECIAL_OFFER",
    "STREAK",
};
constexpr int remoteEach = 8;
constexpr int levelsOnRemoteValues = 5;

/// The value that the game ships with for the key.
Json ShippedValue(const std::string& key) {
    const Json defaults = Json::Parse(Resources::ReadFile("settings/RemoteConfigSettings.json").value());
    const Json& entry = defaults["DefaultsDictionary"][key];
    return entry["Type"] == 0 ? entry["IntValue"] : Json::Parse(entry["StringValue"].AsString());
}

std::string ParamName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::erase(name, '_');
    return name;
}

class SpoiltRemoteValues : public Mutation, public testing::WithParamInterface<std::string> {};

TEST_P(SpoiltRemoteValues, LeadToAPlayableGame) {
    const std::string& key = GetParam();
    Mutator mutator(std::hash<std::string>()(key) % 10000);
    const Json shipped = ShippedValue(key);
    // An order is read only in its own language.
    if (key.starts_with("LEVEL_ORDER_")) Set("device.language", ToLower(key.substr(key.size() - 2)));
    for (int round = 0; round < remoteEach && !HasFailure(); ++round) {
        ForgetEverything();
        // Mostly values of the wrong shape, and now and then text that is not JSON, whole or in the key.
        Json source = Json::Object{{key, mutator.Tree(shipped)}};
        if (round % 4 == 3) source.Set(key, mutator.Text(shipped.Dump()));
        SCOPED_TRACE(Shortened(source.Dump()));
        if (round == remoteEach - 1) {
            Files::Write(DataFolder() / "remote_config.json", mutator.Text(source.Dump()));
        } else {
            Set("remote.source", source);
        }
        StartsAndPlays(levelsOnRemoteValues);
        Set("remote.source", nullptr);
        NoteErrors();
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, SpoiltRemoteValues, testing::ValuesIn(remoteKeys), ParamName);

// The texts in remote values that the game takes apart itself: rewards and the order of the levels.

struct RemoteText {
    const char* key;
    const char* member;
};

constexpr RemoteText remoteTexts[] = {
    {"DAILYGIFT_DATA", "dailyGifts"},
    {"PROGRESSION", "PROGLVL_STARTER_KIT_REWARD"},
    {"STREAK", "STREAK_REWARDS"},
    {"LEVEL_ORDER_EN", "LEVELS"},
};
constexpr int textsEach = 12;

class SpoiltRemoteTexts : public Mutation, public testing::WithParamInterface<RemoteText> {};

TEST_P(SpoiltRemoteTexts, LeadToAPlayableGame) {
    const auto [key, member] = GetParam();
    Mutator mutator(std::hash<std::string>()(member) % 10000);
    Json value = ShippedValue(key);
    const std::string shipped = value[member].AsString();
    for (int round = 0; round < textsEach && !HasFailure(); ++round) {
        ForgetEverything();
        value.Set(member, mutator.Text(shipped));
        SCOPED_TRACE(Shortened(value[member].AsString()));
        Set("remote.source", Json::Object{{key, value}});
        StartsAndPlays(levelsOnRemoteValues);
        NoteErrors();
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, SpoiltRemoteTexts, testing::ValuesIn(remoteTexts),
                         [](const testing::TestParamInfo<RemoteText>& info) {
                             std::string name = info.param.key;
                             std::erase(name, '_');
                             return name;
                         });

// Translation tables. The game reads its assets from beside its program, so a spoilt copy of them gets a link to the
// program of its own.

constexpr const char* tables[] = {"texts/Localization_Template.csv", "texts/Localization_Child.csv"};
constexpr int tableSlices = 4;
constexpr int tablesEach = 10;

std::string SpoiltTable(Mutator& mutator, const std::string& table) {
    std::vector<std::string> lines = Split(table, '\n');
    const auto line = [&]() -> std::string& { return lines.at(mutator.Below(lines.size())); };
    switch (mutator.Below(7)) {
        case 0: line() = mutator.Text(line()); break;
        case 1: lines.erase(lines.begin()); break;
        case 2: lines.erase(lines.begin() + mutator.Below(lines.size())); break;
        case 3: {
            // A column lost from every row, or from all but the header.
            const int column = mutator.Below(7);
            for (size_t row = mutator.Below(2); row < lines.size(); ++row) {
                std::vector<std::string> cells = Split(lines[row], ',');
                if (column < static_cast<int>(cells.size())) cells.erase(cells.begin() + column);
                lines[row] = Join(cells, ",");
            }
            break;
        }
        case 4: lines.push_back(line()); break;
        case 5: lines.resize(mutator.Below(lines.size())); break;
        default: return mutator.Bytes(table);
    }
    return Join(lines, "\n");
}

class SpoiltTables : public testing::TestWithParam<int> {
protected:
    /// Copies of the assets that link to the originals, but for the tables.
    void Spoil(Mutator& mutator) {
        const std::filesystem::path original = Folders::Assets();
        std::filesystem::remove_all(folder / "assets");
        Files::MakeFolder(folder / "assets" / "texts");
        for (const auto& entry : std::filesystem::directory_iterator(original)) {
            if (entry.path().filename() != "texts")
                std::filesystem::create_symlink(entry.path(), folder / "assets" / entry.path().filename());
        }
        changes.clear();
        for (const char* table : tables) {
            std::string text = Files::Read(original / table);
            if (mutator.Below(3) != 0) {
                text = SpoiltTable(mutator, text);
                changes += fmt::format("{}:\n{}\n", table, Shortened(text));
            }
            Files::Write(folder / "assets" / table, text);
        }
    }

    /// Starts the game on the spoilt assets and a new profile, and wins a level.
    void StartsAndPlays() {
        SCOPED_TRACE(changes);
        const std::filesystem::path program = folder / "bin" / "corvel-drive";
        if (!Files::Exists(program)) {
            Files::MakeFolder(folder / "bin");
            const std::filesystem::path original =
                std::filesystem::read_symlink("/proc/self/exe").replace_filename("corvel-drive");
            // A symbolic link would not do: the program finds its assets from its real path.
            std::error_code apart;
            std::filesystem::create_hard_link(original, program, apart);
            if (apart) std::filesystem::copy_file(original, program);
        }
        std::filesystem::remove_all(folder / "data");
        ChildProcess game(program.string(), {"--data", (folder / "data").string(), "--set", "drive.measure=false"},
                          folder / "stderr");
        const auto ask = [&](const std::string& command) {
            game.WriteLine(command);
            const Json answer = Json::Parse(game.ReadLine().value_or(R"({"error": "the game died"})"));
            if (const Json* error = answer.Find("error")) ADD_FAILURE() << command << ": " << error->AsString();
            return answer;
        };
        bool started = false;
        for (int second = 0; second < 60 && !started && !HasFailure(); ++second) {
            ask("wait 1");
            const std::string scene = ask("look")["scene"].AsString();
            started = scene == "Menu" || scene == "CorvelGame";
        }
        EXPECT_TRUE(started) << "the start hangs";
        if (started) ask("play 1");
        EXPECT_EQ(game.Finish(), 0) << Files::TryRead(folder / "stderr").value_or("");
        std::filesystem::remove(folder / "stderr");
    }

    TempFolder folder;
    std::string changes;
};

TEST_P(SpoiltTables, LeadToAPlayableGame) {
    Mutator mutator(GetParam());
    for (int round = 0; round < tablesEach && !HasFailure(); ++round) {
        Spoil(mutator);
        StartsAndPlays();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, SpoiltTables, testing::Range(1, tableSlices + 1));

// A full disk. The game runs in the test's own process here, so that its file operations can be made to fail.

/// While it lives, nothing can be written: files can still be read, renamed and removed, and folders made.
class NoRoom {
public:
    NoRoom() {
        Files::Intercept([this](FileOperation operation, const Files::Path& path) {
            if (operation != FileOperation::Open && operation != FileOperation::Write &&
                operation != FileOperation::Flush)
                return;
            ++refused;
            throw FileError("no space left for " + path.string());
        });
    }
    NoRoom(const NoRoom&) = delete;
    NoRoom& operator=(const NoRoom&) = delete;
    ~NoRoom() { Files::Intercept(nullptr); }

    int refused = 0;
};

class FullDisk : public testing::Test {
protected:
    FullDisk() { Files::MakeFolder(data.Path()); }

    void Start() { driver.emplace(Flags{.data = data.Path(), .settings = {{"drive.measure", false}}}); }

    void Do(const std::string& command) {
        const Json answer = driver->Execute(command);
        if (const Json* error = answer.Find("error")) ADD_FAILURE() << command << ": " << error->AsString();
    }

    Json Saved() { return SaveFiles::Read(data / records[0]); }
    Json SavedTwin() { return SaveFiles::Read(data / ("temp_" + std::string(records[0]))); }
    static size_t Won(const Json& profile) { return profile["_LevelHistory"].AsArray().size(); }

    static std::vector<std::string> Reported() {
        std::vector<std::string> texts;
        for (const sdk::Call& call : sdk::Calls::Of("crash_reports", "non_fatal"))
            texts.push_back(call.arguments["text"].AsString());
        return texts;
    }

    TempFolder data;
    std::optional<drive::Driver> driver;
};

TEST_F(FullDisk, IsReportedAndTheLastGoodSaveStays) {
    Start();
    Do("play 3");
    const Json good = Saved();
    {
        const NoRoom full;
        Do("play 2");
        EXPECT_GT(full.refused, 0);
    }
    EXPECT_THAT(Reported(), testing::Contains(testing::StartsWith("DATA: Save Failed!")));
    EXPECT_EQ(Won(Saved()), Won(good));
    EXPECT_EQ(Won(SavedTwin()), Won(good));

    // With room again, the next save has all of it.
    Do("play 1");
    EXPECT_EQ(Won(Saved()), Won(good) + 3);
    Do("quit");
}

TEST_F(FullDisk, FromTheFirstFrameStillLetsANewPlayerPlay) {
    Start();
    const NoRoom full;
    Do("until scene Menu");
    Do("play 2");
    EXPECT_THAT(Reported(), testing::Contains(testing::StartsWith("DATA: Save Failed!")));
    EXPECT_FALSE(Files::Exists(data / records[0]));
    Do("quit");
}

}  // namespace
}  // namespace corvel
