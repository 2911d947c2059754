/*
 * Serves configuration values from one shared state with three parts: defaults, a fetched snapshot
 * and an active one. Fetch takes a JSON object from a setting, a file or the web and only puts it
 * aside; Activate makes it the active one and writes it to a file, which a later run reads on
 * first use. Value looks in the active snapshot first, then in the defaults. A fetch reports its
 * outcome through polling, while the other operations have ended when they are returned.
 */
#include "sdk/remote_config/RemoteConfig.h"

#include <memory>
#include <optional>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Time.h"
#include "engine/device/Settings.h"
#include "engine/json/DateForm.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/HttpGet.h"
#include "platform/Log.h"
#include "sdk/Calls.h"

namespace corvel::sdk {
namespace {

constexpr std::string_view service = "remote_config";
constexpr std::string_view sourceKey = "remote.source";
constexpr const char* defaultSourceFile = "remote_config.json";
constexpr const char* activeFile = "remote_config_active.json";
/// The game waits for the fetch at its start.
constexpr float timeoutSeconds = 5;

/// What one fetch brought.
struct Snapshot {
    Json values = Json::Object();
    /// Empty unless it came from the web.
    std::string address;
    DateTime fetchedAt;

    void Describe(Members& m) {
        m("values", values);
        m("address", address);
        m("fetchedAt", fetchedAt);
    }
};

struct State {
    Json defaults = Json::Object();
    // Waits here, unseen by Value and Keys, until Activate moves it on.
    std::optional<Snapshot> fetched;
    /// Read from its file on first use.
    std::optional<Snapshot> active;
} state;

// A missing file, one that cannot be parsed and one whose values are not an object all give an
// empty snapshot, so that callers may use `AsObject` unchecked.
Snapshot LoadActive() {
    try {
        Snapshot stored = FromJson<Snapshot>(Json::Parse(Files::TryRead(Folders::Data() / activeFile).value_or("{}")));
        if (stored.values.IsObject()) return stored;
    } catch (const JsonError& error) {
        Log::Warning(fmt::format("Ignoring {}: {}", activeFile, error.what()));
    }
    return {};
}

const Snapshot& Active() {
    if (!state.active) state.active = LoadActive();
    return *state.active;
}

Progress Fail(std::string_view reason) {
    Log::Warning(fmt::format("The remote configuration could not be fetched: {}", reason));
    return Progress::Faulted;
}

Progress Accept(std::string_view document, std::string address = {}) {
    std::optional<Json> values = Json::TryParse(document);
    // A refused document leaves an earlier fetched snapshot in place.
    if (!values || !values->IsObject()) return Fail("it is not a JSON object");
    state.fetched = {std::move(*values), std::move(address), DateTime::UtcNow()};
    return Progress::Completed;
}

Progress FetchFile(const std::string& name) {
    const Files::Path file = Folders::Data() / name;
    // The default file may be missing and then stands for an empty configuration; under another
    // name a missing file is a failure.
    if (name == defaultSourceFile && !Files::Exists(file)) return Accept("{}");
    try {
        return Accept(Files::Read(file));
    } catch (const FileError& error) {
        return Fail(error.what());
    }
}

Operation FetchFromWeb(const std::string& address, TimeSpan cacheAge) {
    const TimeSpan age = DateTime::UtcNow() - Active().fetchedAt;
    // Only the active snapshot serves as a cache, not one that still waits for Activate. With a
    // cache age of 12 hours, a snapshot from the same address is good enough at 3 hours and
    // fetched anew at 12. A negative age, left by a clock that was set back, counts as stale.
    if (Active().address == address && age >= TimeSpan() && age < cacheAge) return Operation(Progress::Completed);

    // A std::function may be copied; the shared pointer keeps its copies on the same request.
    return Operation([address, request = std::make_shared<HttpGet>(address, timeoutSeconds)] {
        if (!request->IsDone()) return Progress::Running;
        const HttpResponse& response = request->Response();
        if (response.Succeeded()) return Accept(response.body, address);
        return Fail(response.error.empty() ? fmt::format("status {}", response.status) : response.error);
    });
}

Operation FetchFromSource(TimeSpan cacheAge) {
    const std::string outcome = Settings::Text("remote.outcome", "ok");
    if (outcome == "cancel") return Operation(Progress::Cancelled);
    // The setting, not the real network, decides: a local source needs none.
    if (outcome == "fail" || !Settings::Flag("device.online", true)) return Operation(Progress::Faulted);

    // An object in the setting is the configuration itself. It is turned into text to pass through
    // Accept like the other sources.
    if (const Json& source = Settings::Value(sourceKey); source.IsObject()) return Operation(Accept(source.Dump()));
    const std::string source = Settings::Text(sourceKey, defaultSourceFile);
    return IsWebAddress(source) ? FetchFromWeb(source, cacheAge) : Operation(FetchFile(source));
}

// Strings lose their quotes and the rest stays JSON: "on" gives on, and 5 gives 5.
std::string TextOf(const Json& value) {
    return value.IsString() ? value.AsString() : value.Dump();
}

}  // namespace

Operation RemoteConfig::SetDefaults(const Json::Object& defaults) {
    Calls::Record(service, "set_defaults", {{"keys", defaults.size()}});
    if (Settings::Text("remote.outcome") == "refuse_defaults") return Operation(Progress::Faulted);
    state.defaults = defaults;
    return Operation(Progress::Completed);
}

Operation RemoteConfig::Fetch(TimeSpan cacheAge) {
    Calls::Record(service, "fetch", {{"cache_hours", cacheAge.TotalHours()}});
    // Holds back the report, not the work: a local source has been read by the time Fetch returns.
    const double due = Time::RealNow() + Settings::Number("remote.seconds", 0);
    return Operation([due, fetch = FetchFromSource(cacheAge)]() mutable {
        return Time::RealNow() < due ? Progress::Running : fetch.Poll();
    });
}

Operation RemoteConfig::Activate() {
    Calls::Record(service, "activate");
    // Also the case after a fetch that the cache answered: the active values stay, and that is a
    // success.
    if (!state.fetched) return Operation(Progress::Completed);
    // An empty local result over empty active values needs no file. Over filled ones it must be
    // written, or the old values would return in the next run. An empty result from the web is
    // written too, as its address and time serve the cache.
    const bool nothingToKeep = state.fetched->values.AsObject().empty() && state.fetched->address.empty() &&
                               Active().values.AsObject().empty();
    // Has to follow the test above, which needs the old active values. It also empties `fetched`,
    // so a second Activate changes nothing.
    state.active = std::exchange(state.fetched, std::nullopt);
    try {
        if (!nothingToKeep) Files::Replace(Folders::Data() / activeFile, ToJson(Active()).Dump());
    } catch (const FileError& error) {
        Log::Warning(fmt::format("The remote configuration will not outlast this run: {}", error.what()));
    }
    return Operation(Progress::Completed);
}

std::vector<std::string> RemoteConfig::Keys() {
    // A set, so that a key in both parts is listed once: a, b and b, c give a, b, c.
    std::set<std::string> keys;
    for (const auto& [key, value] : state.defaults.AsObject()) keys.insert(key);
    for (const auto& [key, value] : Active().values.AsObject()) keys.insert(key);
    return {keys.begin(), keys.end()};
}

RemoteValue RemoteConfig::Value(std::string_view key) {
    if (const Json* value = Active().values.Find(key)) return {TextOf(*value), ValueSource::Remote};
    if (const Json* value = state.defaults.Find(key)) return {TextOf(*value), ValueSource::Default};
    return {};
}

void RemoteConfig::Restart() {
    // Drops what is in memory but not the file, so the next use loads the last stored snapshot, as
    // a new run would.
    state = {};
}

}  // namespace corvel::sdk
