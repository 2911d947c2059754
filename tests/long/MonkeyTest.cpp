/*
 * Lets a seeded random player loose on the game in twelve tests: three stages of progress, each
 * with four seeds. Begin brings the game to its stage, then Step picks a weighted action and
 * rests, over and over, until the estimated frames reach the budget or a check fails. Act sends
 * commands, counts their frames and starts the game again when it has quit. MakeTrouble changes
 * settings and lists the errors they excuse, and CheckTheReports measures the game's errors
 * against that list. At the end Calm has to come before the last level is played, since a trouble
 * still on could get in its way.
 */
#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/Strings.h"
#include "tests/support/CorvelJourney.h"

namespace corvel {
namespace {

// Half a million frames in all, shared by the three profiles and their seeds.
constexpr int seedsPerProfile = 4;
// Whole division gives each of the twelve runs 41,666 frames.
constexpr long framesEach = 500'000 / (3 * seedsPerProfile);
// This is also how long an excuse lasts: a trouble that was switched off still excuses its errors
// until the next check.
constexpr int stepsBetweenChecks = 25;
// In seconds. The longest delay in Troubles is 60, for remote.seconds, so a longer one there may
// need more here.
constexpr int slowestStart = 90;

// RunName uses these values as indexes into its names, so both lists must keep the same order.
enum class Stage { Early, Middle, Late };

struct Run {
    Stage stage;
    unsigned seed;
};

// Stage Late with seed 3 becomes "Late3". The names have to differ from run to run, and GoogleTest
// takes no spaces or punctuation in them.
std::string RunName(const testing::TestParamInfo<Run>& info) {
    constexpr const char* names[] = {"Early", "Middle", "Late"};
    return fmt::format("{}{}", names[static_cast<int>(info.param.stage)], info.param.seed);
}

std::vector<Run> AllRuns() {
    std::vector<Run> runs;
    for (const Stage stage : {Stage::Early, Stage::Middle, Stage::Late}) {
        for (unsigned seed = 1; seed <= seedsPerProfile; ++seed) runs.push_back({stage, seed});
    }
    return runs;
}

/// A setting of the device or of a stand-in: its default first, then the values that make things go wrong, and the
/// beginnings of the errors that those rightly have the game report.
struct Trouble {
    const char* key;
    std::vector<Json> values;
    std::vector<std::string> reports = {};
};

// The table is static because troublesOn keeps pointers to its rows and MakeTrouble tells rows
// apart by address. The row for device.clock must stay, as JumpTheClock looks it up and uses it
// without checking that it was found.
const std::vector<Trouble>& Troubles() {
    static const std::vector<Trouble> troubles{
        {"device.online", {true, false}},
        {"device.clock", {0, 3 * 86400, -86400, "2031-01-01T09:00:00"}},
        {"device.zone", {0, 9, -5}},
        {"device.safe_area", {Json::Array{0, 0, 0, 0}, Json::Array{0, 40, 0, 90}}},
        {"device.auto_rotate", {true, false}},
        {"device.upside_down", {false, true}},
        {"time.outcome", {"ok", "fail", "silent"}},
        // Nothing answers on that port: the connection is refused at once.
        {"time.source", {"stand-in", "http://127.0.0.1:1/"}},
        {"remote.source", {"remote_config.json", "http://127.0.0.1:1/remote"}},
        {"remote.outcome", {"ok", "fail", "cancel", "refuse_defaults"}, {"RC: LAST_APP_VERSION DOES NOT EXIST"}},
        {"remote.seconds", {0, 4, 60}},
        {"dependencies.available", {true, false}, {"Could not resolve all ServiceCore dependencies"}},
        {"dependencies.seconds", {0, 5}},
        {"social.available", {true, false}},
        {"notifications.tap", {nullptr, true}},
        {"ads.start_seconds", {0, 6}},
        {"ads.load_seconds", {0.25, 0, 10}},
        {"ads.fill", {true, false}},
        {"ads.show", {"ok", "fail", "close_early", "lose_close"}},
        {"ads.countdown", {5, 0, 40}},
        {"ads.closed_before_earned", {false, true}},
        {"ads.bid", {"ok", "refuse", "throw"}, {"Ads: "}},
        {"store.ready", {true, false}},
        {"store.outcome", {"ok", "fail", "cancel"}},
        {"store.seconds", {0, 3, 30}},
        {"store.prices", {Json::Object{}, Json::Object{{"coins_250", ""}, {"gems", "3.50"}}}},
        {"store.currency", {"EUR", "JPY"}},
    };
    return troubles;
}

// The two language lists need not match in order: ChangeLanguage draws from each on its own, codes
// for the device setting and names for the buttons to tap.
constexpr const char* languages[] = {"en", "es", "de", "fr", "pt", "ru"};
constexpr const char* languageNames[] = {"English", "Spanish", "German", "French", "Portuguese", "Russian"};
constexpr int sizes[][2] = {{540, 960}, {960, 540}, {600, 800}, {800, 600}, {720, 1600}, {360, 640}, {1024, 768}};

/// Plays the game as a restless child would, in a world where anything may go wrong, and checks as it goes that
/// the game stays whole: it answers, reports no error and never owes a coin.
class Monkey : public CorvelJourney, public testing::WithParamInterface<Run> {
protected:
    void Begin();
    void Step();
    /// Puts every setting back as it was, and brings the game to where a player can go on.
    void Calm();
    void CheckTheWallet();
    /// Fails on an error that no trouble of late accounts for.
    void CheckTheReports();

    // An estimate added up from what each command should take, not a count read from the game. It
    // decides when the run ends.
    long frames = 0;
    int steps = 0;
    /// The scenes and popups that it has come across.
    std::set<std::string> seen;

private:
    // Gives 0 to count - 1, so count must be at least 1.
    int Below(int count) { return std::uniform_int_distribution(0, count - 1)(random); }
    double Between(double low, double high) { return std::uniform_real_distribution(low, high)(random); }
    bool Chance(double odds) { return Between(0, 1) < odds; }
    template <class T>
    const T& Any(const std::vector<T>& from) {
        // The list must not be empty, which is why callers test for that before they come here.
        return from.at(Below(static_cast<int>(from.size())));
    }

    /// A command that a player's move may make meaningless, as a tap once the game has quit.
    void Act(const std::string& command, long framesTaken);
    void GoOnIfQuit();
    Vec2 RandomPoint() { return {static_cast<float>(Between(0, size.x)), static_cast<float>(Between(0, size.y))}; }
    std::vector<Vec2> TargetCentres();

    void TapSomething();
    void DoubleTap();
    void DragSomewhere();
    void SpellSomething();
    void Fidget();
    void Rotate();
    void ChangeSize();
    void PauseAWhile();
    void JumpTheClock();
    void ChangeLanguage();
    void MakeTrouble();
    void StartAgain();

    // Seeded without the stage, so runs with the same seed draw from the same stream of numbers,
    // though the screens they meet make them use it differently.
    std::mt19937 random{GetParam().seed};
    /// What the troubles made since the last check may report, and which of them are still on.
    std::vector<std::string> excused;
    std::vector<const Trouble*> troublesOn;
    // RandomPoint draws from this, so it has to change together with each Resize, or taps would
    // miss part of the screen or fall outside it.
    Vec2 size{540, 960};
};

// The gift is put off before the first launch. The stages then differ in history: none, thirty
// levels played, or a long faked one with three levels played on top.
void Monkey::Begin() {
    PostponeGift();
    switch (GetParam().stage) {
        case Stage::Early: Launch(); break;
        case Stage::Middle:
            Launch();
            Play(30);
            break;
        case Stage::Late:
            // The testers' tools fake a long history; the run itself goes without them.
            Set("tester", true);
            LaunchToMenu();
            Tap("OpenHistory");
            Tap("Value");
            Ask("type 240");
            Tap("Apply");
            Set("tester", nullptr);
            Restart();
            Play(3);
            break;
    }
    random.discard(GetParam().seed);
}

void Monkey::Step() {
    using Action = void (Monkey::*)();
    struct Weighted {
        int weight;
        Action action;
    };
    static const Weighted actions[] = {
        {40, &Monkey::TapSomething},  {5, &Monkey::DoubleTap},   {10, &Monkey::DragSomewhere},
        {5, &Monkey::SpellSomething}, {6, &Monkey::Fidget},      {2, &Monkey::Rotate},
        {1, &Monkey::ChangeSize},     {2, &Monkey::PauseAWhile}, {1, &Monkey::JumpTheClock},
        {1, &Monkey::ChangeLanguage}, {4, &Monkey::MakeTrouble}, {1, &Monkey::StartAgain},
    };
    // The weights add up to 78 and are summed here, so an action can be added without adjusting
    // the others. A pick of 47 goes to 7 after TapSomething, to 2 after DoubleTap and to -8 at
    // DragSomewhere, which runs.
    int total = 0;
    for (const Weighted& entry : actions) total += entry.weight;
    int pick = Below(total);
    for (const Weighted& entry : actions) {
        pick -= entry.weight;
        if (pick < 0) {
            (this->*entry.action)();
            // The pick stays below zero from here on, so without this the actions further down the
            // table would run as well.
            break;
        }
    }
    // Mostly quick, now and then long enough for a popup or a load to finish.
    const double rest = Chance(0.08) ? Between(1, 6) : Between(0, 0.3);
    // Counted at 60 frames a second: a rest of 2.5 seconds adds 150.
    Act(fmt::format("wait {:.3f}", rest), std::lround(rest * 60));
    ++steps;
}

void Monkey::Act(const std::string& command, long framesTaken) {
    const Json answer = Try(command);
    frames += framesTaken;
    if (const Json* error = answer.Find("error")) {
        // This may already have started a new game, after which HasQuit no longer tells what
        // happened. The error's text is therefore compared as well.
        GoOnIfQuit();
        // A hand cannot touch a game that has quit.
        if (!HasQuit() && error->AsString() != "the game has quit") ADD_FAILURE() << command << ": " << error->Dump();
    }
    // A command that succeeds can also end the game, and the next action needs one that runs.
    GoOnIfQuit();
}

void Monkey::GoOnIfQuit() {
    if (!HasQuit()) return;
    Quit();
    Launch();
}

// Besides finding where to tap, this notes the scene and popups in `seen`, so only screens met
// through it appear in the closing summary.
std::vector<Vec2> Monkey::TargetCentres() {
    std::vector<Vec2> centres;
    const Json screen = Ask("look");
    seen.insert(screen["scene"].AsString());
    for (const Json& popup : screen["popups"].AsArray()) seen.insert(popup.AsString());
    for (const Json& target : screen["targets"].AsArray()) {
        const Json::Array& box = target["rect"].AsArray();
        // A rect holds left, top, width and height: 40, 100, 200, 60 has its centre at 140, 130.
        centres.emplace_back(box[0].AsDouble() + box[2].AsDouble() / 2, box[1].AsDouble() + box[3].AsDouble() / 2);
    }
    return centres;
}

void Monkey::TapSomething() {
    const std::vector<Vec2> targets = TargetCentres();
    // The test for no targets comes first, because Any cannot draw from an empty list.
    const Vec2 point = targets.empty() || Chance(0.15) ? RandomPoint() : Any(targets);
    Act(fmt::format("tap {} {}", point.x, point.y), 2);
}

void Monkey::DoubleTap() {
    const std::vector<Vec2> targets = TargetCentres();
    const Vec2 point = targets.empty() || Chance(0.2) ? RandomPoint() : Any(targets);
    // Both taps go to the same point, even if the first has changed what lies there.
    for (int tap = 0; tap < 2; ++tap) Act(fmt::format("tap {} {}", point.x, point.y), 2);
}

void Monkey::DragSomewhere() {
    const std::vector<Vec2> targets = TargetCentres();
    std::string command = "drag";
    const int points = 2 + Below(4);
    for (int point = 0; point < points; ++point) {
        const Vec2 at = targets.empty() || Chance(0.3) ? RandomPoint() : Any(targets);
        command += fmt::format(" {} {}", at.x, at.y);
    }
    // Two frames and six for each stretch between points: four points make 20.
    Act(command, 2 + 6 * (points - 1));
}

void Monkey::SpellSomething() {
    const Json level = Try("answer");
    // Where there is no word to spell, the turn is spent on a tap instead.
    if (level.Find("error") || level["words"].AsArray().empty()) return TapSomething();
    std::string word = Any(level["words"].AsArray()).AsString();
    // Now the answer, now a slip of the finger.
    if (Chance(0.5)) std::shuffle(word.begin(), word.end(), random);
    // Sent with Try rather than Act, so an error in the answer fails nothing here. The frames and
    // the look for a game that has quit then have to be seen to separately.
    const Json answer = Try("spell " + word);
    frames += 6 * static_cast<long>(word.size()) + 2;
    GoOnIfQuit();
    static_cast<void>(answer);
}

void Monkey::Fidget() {
    const Vec2 at = RandomPoint();
    switch (Below(4)) {
        case 0: Act("back", 1); break;
        // The wheel turns by -5 to 5, with 0 among them.
        case 1: Act(fmt::format("wheel {} {} {}", at.x, at.y, Below(11) - 5), 1); break;
        case 2: Act(fmt::format("pinch {} {} {} {}", at.x, at.y, Below(400), Below(400)), 8); break;
        default: Act("type " + std::string(Chance(0.5) ? "7" : "Zz ü"), 1); break;
    }
}

void Monkey::Rotate() {
    if (Chance(0.3)) {
        Set("device.upside_down", Chance(0.5));
        return;
    }
    size = {size.y, size.x};
    Resize(static_cast<int>(size.x), static_cast<int>(size.y));
    ++frames;
}

void Monkey::ChangeSize() {
    const auto& [width, height] = sizes[Below(std::size(sizes))];
    size = Vec2(width, height);
    Resize(width, height);
    ++frames;
}

void Monkey::PauseAWhile() {
    Pause();
    // Up to fifteen minutes pass here, yet the whole pause counts as one frame and hardly touches
    // the budget.
    Wait(Between(0, 900));
    Resume();
    ++frames;
}

void Monkey::JumpTheClock() {
    if (Chance(0.5)) {
        // This way round MakeTrouble, the row is not entered in troublesOn. That holds as long as
        // device.clock has no reports to excuse.
        const auto clock = std::ranges::find(Troubles(), std::string_view("device.clock"), &Trouble::key);
        Set(clock->key, Any(clock->values));
        return;
    }
    StayAway(TimeSpan::FromHours(Between(1, 80)));
    ++frames;
}

void Monkey::ChangeLanguage() {
    Set("device.language", languages[Below(std::size(languages))]);
    // The device's language has changed by now in either case; choosing one in the game as well
    // needs the Settings button in reach.
    if (!CanTap("Settings")) return;
    Act("tap Settings", 2);
    Act("wait 0.5", 30);
    // The strip shows a few languages at a time.
    const std::string language = languageNames[Below(std::size(languageNames))];
    // Gives up after six turns, or when there is no Next to tap, so the language may still be out
    // of sight afterwards.
    for (int turn = 0; turn < 6 && !CanTap(language) && CanTap("Next"); ++turn) Act("tap Next", 2);
    if (CanTap(language)) Act("tap " + language, 2);
    Act("wait 0.5", 30);
    // Now and then the settings stay open, and the next steps begin from there.
    if (Chance(0.3)) return;
    Act(Chance(0.5) && CanTap("Close") ? "tap Close" : "back", 2);
}

void Monkey::MakeTrouble() {
    const Trouble& trouble = Any(Troubles());
    // The default can come up in both branches. With two values it is chosen with odds of 0.3 +
    // 0.7 / 2, or 0.65, so troubles tend to end again.
    const Json& value = Chance(0.3) ? trouble.values.front() : Any(trouble.values);
    Set(trouble.key, value);
    // Taken out first, so that a trouble set twice is listed once and one put back to its default
    // is not listed at all.
    std::erase(troublesOn, &trouble);
    // What is already in `excused` stays there, because errors from before the setting went back
    // may not have been checked yet.
    if (value == trouble.values.front()) return;
    troublesOn.push_back(&trouble);
    excused.insert(excused.end(), trouble.reports.begin(), trouble.reports.end());
}

void Monkey::StartAgain() {
    if (Chance(0.5)) {
        Quit();
    } else {
        Kill();
    }
    Launch();
}

void Monkey::Calm() {
    // Settings go back before GoOnIfQuit, so that a start made there no longer meets the troubles.
    // The excuses are kept for the last CheckTheReports.
    for (const Trouble& trouble : Troubles()) Set(trouble.key, nullptr);
    troublesOn.clear();
    Set("device.language", nullptr);
    size = Vec2(540, 960);
    Resize(540, 960);
    GoOnIfQuit();
    // A start may still be waiting for the slowest fetch that the troubles allow.
    for (int second = 0; second < slowestStart && Saves()["profile"].IsNull(); ++second) Wait(1);
}

void Monkey::CheckTheWallet() {
    const Json wallet = Saves()["profile"]["Currency"];
    // There may be no profile yet while the game is still starting.
    if (wallet.IsNull()) return;
    const Json::Array& names = wallet["_keys"].AsArray();
    const Json::Array& amounts = wallet["_values"].AsArray();
    // Names and amounts are two lists matched by position; the shorter one sets the end, so
    // neither is read past its last entry.
    for (size_t index = 0; index < std::min(names.size(), amounts.size()); ++index) {
        EXPECT_GE(amounts[index].AsInteger(), 0) << names[index].AsString() << " after step " << steps;
    }
}

void Monkey::CheckTheReports() {
    std::vector<std::string> errors = TakeErrors();
    std::erase_if(errors, [&](const std::string& error) {
        // Only the beginning has to match, so a report in Troubles can leave out the part of an
        // error that varies.
        return std::ranges::any_of(excused, [&](const std::string& report) { return error.starts_with(report); });
    });
    EXPECT_THAT(errors, testing::IsEmpty()) << "by step " << steps;
    // Starts afresh with the troubles still on. One that was switched off since the last check has
    // had its errors excused for the last time.
    excused.clear();
    for (const Trouble* trouble : troublesOn)
        excused.insert(excused.end(), trouble->reports.begin(), trouble->reports.end());
}

TEST_P(Monkey, BreaksNothing) {
    Begin();
    while (frames < framesEach && !HasFailure()) {
        Step();
        if (steps % stepsBetweenChecks != 0) continue;
        CheckTheWallet();
        CheckTheReports();
    }
    // The loop can end between two checks, so up to 24 steps may not have been looked at yet.
    CheckTheWallet();
    fmt::print("{} steps, {} frames, through {}\n", steps, frames, Join(std::vector(seen.begin(), seen.end()), ", "));

    Calm();
    GoToBoard();
    // Read before Play, which finishes this level and moves the session on.
    const Json level = Saves()["session"]["_Parameters"];
    Play(1);
    const Json::Array history = Saves()["profile"]["_LevelHistory"].AsArray();
    // The whole history is searched, and both the ID and the scene must match for an entry to
    // count as this level.
    EXPECT_TRUE(std::ranges::any_of(history,
                                    [&](const Json& won) {
                                        return won["Parameters"]["ID"] == level["ID"] &&
                                               won["Parameters"]["SceneName"] == level["SceneName"];
                                    }))
        << level.Dump() << " was played but is not in the history";
    CheckTheReports();
}

INSTANTIATE_TEST_SUITE_P(Profiles, Monkey, testing::ValuesIn(AllRuns()), RunName);

}  // namespace
}  // namespace corvel
