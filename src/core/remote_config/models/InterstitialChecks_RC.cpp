/*
 * Answers questions about interstitials from a dictionary of loosely written rules. Every query
 * first passes HasRules, then has _deserializeKey turn the raw values into pairs of levels.
 * Nothing parsed is kept, so a malformed value is logged again each time a query reads it.
 */
#include "core/remote_config/models/InterstitialChecks_RC.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/util/Trace.h"
#include "platform/Strings.h"

namespace corvel {
namespace {

/// The first of these that a text contains divides it, wherever the others stand.
constexpr std::string_view separators = ",;|/.";

int ReadLevel(std::string_view piece, const std::string& key, std::string_view what) {
    if (const std::optional<int> level = ParseInt(piece)) return *level;
    Trace::LogErrorFormat("INTERSTITIAL_CHECKS key {0} ERROR => {1} is not a number", key, what);
    return -1;
}

}  // namespace

// Tests only that the key is present; its value may still be unreadable.
bool InterstitialChecks_RC::IsInterstitialCheckKey(const std::string& key) const {
    return HasRules() && intCheckDic->ContainsKey(key);
}

// A text that is no number still gives a rule, with -1 in that place. Only a value that is neither
// integer nor text counts as unreadable here.
InterstitialRule InterstitialChecks_RC::GetInterstitialCheckMin(const std::string& key) const {
    if (!HasRules()) return {};
    if (const Json* value = intCheckDic->Find(key)) {
        if (const auto rule = _deserializeKey(*value, key)) return *rule;
        Trace::LogErrorFormat("INTERSTITIAL_CHECKS error: {0} is not integer, returning default", key);
    } else {
        Trace::LogWarningFormat("INTERSTITIAL_CHECKS error: {0} not found, returning Default!", key);
    }
    Trace::LogErrorFormat("INTERSTITIAL_CHECKS error: DEFAULT and {0} not found, returning -1!", key);
    return {};
}

InterstitialNeeds InterstitialChecks_RC::HasToPreload(int levelID) const {
    InterstitialNeeds needs;
    if (!HasRules()) return needs;
    for (const auto& [key, value] : *intCheckDic) {
        const auto rule = _deserializeKey(value, key);
        if (!rule || levelID + 1 < rule->Min) continue;
        // A rule that begins at the next level is judged as of that level. For 7, read as (7, 7),
        // level 6 is raised to 7 and asks for a video; unraised it would ask for a static ad.
        const int level = std::max(levelID, rule->Min);
        // The flags add up over the rules, so one rule can ask for a video and another for a
        // static ad.
        needs.video |= level >= rule->Video;
        needs.staticAd |= level < rule->Video || rule->Video < 0;
    }
    return needs;
}

int InterstitialChecks_RC::GetMinInterstitialCheckMin() const {
    if (!HasRules()) return -1;
    int least = std::numeric_limits<int>::max();
    for (const auto& [key, value] : *intCheckDic) {
        const auto rule = _deserializeKey(value, key);
        // Negative minimums are skipped, or a -1 would win over every real level. Rules "3,10" and
        // 7 give 3.
        if (rule && rule->Min >= 0) least = std::min(least, rule->Min);
    }
    return least;
}

std::optional<InterstitialRule> InterstitialChecks_RC::_deserializeKey(const Json& value, const std::string& key) {
    if (value.IsInteger()) {
        const auto level = static_cast<std::int32_t>(value.AsInteger());
        return InterstitialRule{level, level};
    }
    if (!value.IsString()) return std::nullopt;

    const std::string& text = value.AsString();
    // The search runs through the separators, so the result is an index into them and not into the
    // text: 4 for "3/10".
    const size_t separator = separators.find_first_of(text);
    if (separator == std::string_view::npos) return InterstitialRule{.Min = ReadLevel(text, key, "it")};
    const std::vector<std::string> pieces = Split(text, separators[separator]);
    // Pieces after the second are ignored, so "3,10,20" reads as (3, 10).
    return InterstitialRule{ReadLevel(pieces[0], key, "value before the separator"),
                            ReadLevel(pieces[1], key, "value after the separator")};
}

// An empty dictionary still counts as rules; only an absent one is reported.
bool InterstitialChecks_RC::HasRules() const {
    if (!intCheckDic) Trace::LogError("INTERSTITIAL_CHECKS is not Deserializable!");
    return intCheckDic.has_value();
}

}  // namespace corvel
