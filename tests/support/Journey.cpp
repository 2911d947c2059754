/*
 * Plays the game through a driver process that answers each command line with one line of JSON.
 * `Launch` starts it with the stored settings, most steps and looks pass through `Ask` and `Try`,
 * and `End` stores the clock for the next launch. The data folder, settings and story outlast the
 * process, while `game` is set just while one is in use. Errors are gathered from two files, its
 * stderr and its crash reports, each read on from where the last reading stopped.
 */
#include "tests/support/Journey.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

#include "core/persistence/SavedRecord.h"
#include "platform/DateTime.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Strings.h"
#include "tests/support/Shots.h"
#include "tools/drive/Sight.h"

namespace corvel {
namespace {

constexpr std::string_view errorPrefix = "corvel: error: ";
constexpr size_t stepsShown = 40;

// Tries the whole list for an exact name first, so that an earlier partial match cannot win. The
// result points into `list`, which must outlive it, and is null if nothing matches.
const Json* FindNamed(const Json& list, const std::string& name) {
    for (const Json& seen : list.AsArray()) {
        if (seen["name"].AsString() == name) return &seen;
    }
    // `look` gives only as much of a path as it must, which may be more than `name` or less.
    for (const Json& seen : list.AsArray()) {
        const std::string& seenName = seen["name"].AsString();
        if (drive::PathEndsWith(seenName, name) || drive::PathEndsWith(name, seenName)) return &seen;
    }
    return nullptr;
}

Json Later(const Json& time, TimeSpan span) {
    return (DateTime::ParseIso(time.AsString()).value() + span).ToIso();
}

// With 10 bytes taken, a file of 25 gives its last 15, and one of 4 is given whole. A missing file
// counts as empty and sets `taken` back to 0.
std::string TakeNewPart(const std::filesystem::path& file, size_t& taken) {
    const std::string all = Files::TryRead(file).value_or("");
    // A file that has shrunk was started afresh.
    const size_t from = taken <= all.size() ? taken : 0;
    taken = all.size();
    return all.substr(from);
}

std::string Listed(const Json& list) {
    std::vector<std::string> entries;
    for (const Json& seen : list.AsArray()) entries.push_back(seen["name"].AsString() + " " + seen["text"].Dump());
    return Join(entries, ", ");
}

// Carries any JSON through the game's own way of saving and loading, so that tests need not know
// the file format.
class WrittenRecord : public SavedRecord {
public:
    WrittenRecord(std::string fileName, Json record) : fileName(std::move(fileName)), record(std::move(record)) {}

    std::string SAVE_FILE() const override { return fileName; }

    static Json Read(const std::string& fileName) {
        const auto read = TryReadFile(fileName, [](const Json& json) -> std::shared_ptr<SavedRecord> {
            return std::make_shared<WrittenRecord>("", json);
        });
        return read ? static_cast<WrittenRecord&>(*read).record : Json();
    }

private:
    Json Serialize() override { return record; }

    std::string fileName;
    Json record;
};

}  // namespace

void Journey::Set(const std::string& key, const Json& value) {
    launchSettings.Set(key, value);
    if (game) Ask(fmt::format("set {} {}", key, value.Dump()));
}

void Journey::SetRemote(const std::string& key, const Json& value) {
    remoteValues.Set(key, value);
    // Before the first launch the folder may not exist yet.
    Files::MakeFolder(DataFolder());
    // Writes all the values set so far, so earlier keys stay.
    Files::Replace(DataFolder() / "remote_config.json", remoteValues.Dump());
}

void Journey::PostponeGift() {
    SetRemote("DAILYGIFT_DATA", Json::Object{{"dailyGifts", "10"}, {"startReclaimable", 0}});
}

void Journey::Resize(int width, int height) {
    windowSize = fmt::format("{}x{}", width, height);
    if (game) Ask(fmt::format("resize {} {}", width, height));
}

void Journey::Launch() {
    if (game) throw std::logic_error("the game is running already");
    std::vector<std::string> flags{"--data", DataFolder(), "--size", windowSize};
    // Values are passed as JSON, in the same form as `Set` sends them to a running game.
    for (const auto& [key, value] : launchSettings.AsObject())
        flags.insert(flags.end(), {"--set", key + "=" + value.Dump()});
    story.push_back("corvel-drive " + Join(flags, " "));
    game.emplace("corvel-drive", flags, folder / "stderr");
}

void Journey::LaunchToMenu() {
    Launch();
    WaitForScene("Menu");
    Wait(0.6);
    // A welcome that has not shown by now is taken to be absent, and the wait for "Play" is
    // skipped as well.
    if (!CanTap("Start")) return;
    Tap("Start");
    WaitForTarget("Play");
}

void Journey::WriteSave(const std::string& fileName, const Json& record) {
    // The test is a process apart from the game, so its own folders must be pointed at the game's
    // data.
    Folders::SetData(DataFolder());
    Folders::Prepare();
    WrittenRecord(fileName, record).Save();
}

Json Journey::ReadSave(const std::string& fileName) {
    Folders::SetData(DataFolder());
    return WrittenRecord::Read(fileName);
}

void Journey::Quit() {
    End(true);
}

void Journey::Kill() {
    End(false);
}

void Journey::Restart() {
    Quit();
    Launch();
}

void Journey::End(bool quitting) {
    // The clock has to be asked for while the game can still answer. The next launch starts one
    // second later, so time never stands still between launches.
    launchSettings.Set("time.now", Later(Ask("look")["time"], TimeSpan::FromSeconds(1)));
    if (quitting) Ask("quit");
    // Without the quit command, the driver just finds its input ended, and is expected to exit
    // with 0 then too.
    EXPECT_EQ(game->Finish(), 0) << "The game's exit status.";
    game.reset();
}

void Journey::StayAway(TimeSpan span) {
    if (game) {
        Pause();
        Wait(span.TotalSeconds());
        Resume();
    } else {
        // Moves the stored clock instead, so one must be there from an earlier `End` or `Set`.
        launchSettings.Set("time.now", Later(launchSettings["time.now"], span));
    }
}

void Journey::Tap(const std::string& name) {
    WaitForTarget(name);
    Ask("tap " + name);
}

void Journey::TapText(const std::string& text) {
    std::string name;
    WaitUntil(fmt::format("a target that says '{}'", text), [&] {
        const Json screen = Ask("look");
        for (const Json& target : screen["targets"].AsArray()) {
            // The tap goes by name, so the text is turned into one here. If several enabled
            // targets say the same, the last is taken.
            if (target["text"].AsString() == text && target["enabled"].AsBool()) name = target["name"].AsString();
        }
        return !name.empty();
    });
    Ask("tap " + name);
}

void Journey::TapAt(Vec2 point) {
    Ask(fmt::format("tap {} {}", point.x, point.y));
}

void Journey::Drag(const std::vector<Vec2>& points) {
    std::string command = "drag";
    for (const Vec2 point : points) command += fmt::format(" {} {}", point.x, point.y);
    Ask(command);
}

void Journey::Wait(double seconds) {
    Ask(fmt::format("wait {}", seconds));
}

void Journey::WaitUntil(const std::string& what, const std::function<bool()>& condition) {
    // Polls up to 300 times, 0.1 seconds apart, then folds the steps of the polling into one: a
    // condition met after 12 waits leaves "wait 1.2" in the story. If the condition itself throws,
    // the single steps stay.
    const size_t stepsBefore = story.size();
    int tenths = 0;
    for (; tenths < 300 && !condition(); ++tenths) Wait(0.1);
    story.resize(stepsBefore);
    story.push_back(fmt::format("wait {}", tenths / 10.0));
    if (tenths == 300) throw std::runtime_error("waited 30 seconds in vain for " + what);
}

std::vector<std::string> Journey::Popups() {
    const Json screen = Ask("look");
    std::vector<std::string> names;
    for (const Json& name : screen["popups"].AsArray()) names.push_back(name.AsString());
    return names;
}

std::vector<std::string> Journey::Texts() {
    const Json screen = Ask("look");
    std::vector<std::string> texts;
    for (const Json& seen : screen["texts"].AsArray()) texts.push_back(seen["text"].AsString());
    return texts;
}

bool Journey::Sees(const std::string& piece) {
    return std::ranges::any_of(Texts(), [&](const std::string& text) { return Contains(text, piece); });
}

bool Journey::SeesPicture(const std::string& sprite) {
    const Json seen = Ask("pictures");
    return std::ranges::any_of(seen["pictures"].AsArray(), [&](const Json& one) { return one["picture"] == sprite; });
}

bool Journey::Hears(const std::string& alias) {
    const Json heard = Ask("listen");
    return std::ranges::count(heard["sounds"].AsArray(), Json(alias)) > 0;
}

bool Journey::CanTap(const std::string& name) {
    const Json screen = Ask("look");
    const Json* target = FindNamed(screen["targets"], name);
    // An absent target and a disabled one both give false.
    return target && (*target)["enabled"].AsBool();
}

Json Journey::Find(const std::string& name) {
    const Json screen = Ask("look");
    // Targets come before texts, so a name that is in both gives the target.
    for (const char* list : {"targets", "texts"}) {
        if (const Json* seen = FindNamed(screen[list], name)) return *seen;
    }
    throw std::runtime_error(fmt::format("no target or text named '{}' is showing", name));
}

Rect Journey::RectOf(const std::string& name) {
    // A copy, because `Find` returns a temporary. The four numbers are place and size: 10, 20, 30,
    // 40 is a box at (10, 20), 30 wide and 40 high.
    const Json::Array box = Find(name)["rect"].AsArray();
    return Rect::FromSize(Vec2(box[0].AsDouble(), box[1].AsDouble()), Vec2(box[2].AsDouble(), box[3].AsDouble()));
}

void Journey::Shot(const std::string& name) {
    Ask("shot " + ShotFile(name).string());
}

std::vector<Json> Journey::Calls(const std::string& service, const std::string& call) {
    std::vector<Json> calls = Ask("calls")["calls"].AsArray();
    // An empty `call` keeps all of the service's calls.
    std::erase_if(calls, [&](const Json& made) {
        return made["service"].AsString() != service || (!call.empty() && made["call"].AsString() != call);
    });
    return calls;
}

std::vector<std::string> Journey::TakeErrors() {
    // Each error runs from its prefix to the next one, so it may span lines. The piece before the
    // first prefix is no error and is dropped: "noise\ncorvel: error: bad\n" leaves "bad".
    std::vector<std::string> errors = Split(TakeNewPart(folder / "stderr", errorOutputTaken), errorPrefix);
    errors.erase(errors.begin());
    for (std::string& error : errors) error = Trim(error);

    for (const std::string& line : Split(TakeNewPart(DataFolder() / "crash_reports.jsonl", reportsTaken), '\n')) {
        // A line that does not parse, such as the empty one after the last line break, becomes
        // null and is passed over.
        const Json report = Json::TryParse(line).value_or(nullptr);
        if (report["call"] == "non_fatal") errors.push_back(report["text"].AsString());
    }
    return errors;
}

Json Journey::Ask(const std::string& command) {
    Json answer = Try(command);
    if (const Json* error = answer.Find("error")) throw std::runtime_error(command + ": " + error->AsString());
    return answer;
}

Json Journey::Try(const std::string& command) {
    if (!game) throw std::logic_error(command + ": the game is not running");
    // These two only look, and would crowd the other steps out of the few that a failure prints.
    if (command != "look" && command != "calls") story.push_back(command);
    game->WriteLine(command);
    // Each command must be answered by exactly one line, or later answers would go to the wrong
    // commands.
    if (const std::optional<std::string> answer = game->ReadLine()) return Json::Parse(*answer);
    const int status = game->Finish();
    // Without this, `TearDown` would ask a dead game for its screen.
    game.reset();
    throw std::runtime_error(fmt::format("{}: the game died with status {}", command, status));
}

// The screen is asked for before the game ends, and the errors are read after it has, so that
// those logged while closing count too.
void Journey::TearDown() {
    std::string lastScreen;
    if (game) {
        const Json screen = Ask("look");
        lastScreen = fmt::format("Scene: {}\nPopups: {}\nTargets: {}\nTexts: {}\n", screen["scene"].AsString(),
                                 screen["popups"].Dump(), Listed(screen["targets"]), Listed(screen["texts"]));
        EXPECT_EQ(game->Finish(), 0) << "The game's exit status.";
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "The game logged errors.";
    if (!HasFailure()) return;
    // `last` must not ask for more than there is: of 55 steps the final 40 are shown, and of 12
    // all.
    const std::span lastSteps = std::span(story).last(std::min(story.size(), stepsShown));
    fmt::print("The journey's last steps:\n  {}\n{}{}", Join(lastSteps, "\n  "), lastScreen,
               Files::TryRead(folder / "stderr").value_or(""));
}

}  // namespace corvel
