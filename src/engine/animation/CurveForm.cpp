/*
 * Reads and writes curves as JSON, and throws `JsonError` for an unknown easing or a key of the
 * wrong size.
 */
#include "engine/animation/CurveForm.h"

#include <optional>
#include <vector>

namespace corvel {
namespace {

Ease ReadEase(const Json& json) {
    const std::optional<Ease> ease = EaseNamed(json.AsString());
    if (!ease) throw JsonError("no easing is called " + json.AsString());
    return *ease;
}

Curve::Key ReadKey(const Json& json) {
    const Json::Array& parts = json.AsArray();
    if (parts.size() != 2 && parts.size() != 3) throw JsonError("a key is a time, a value and perhaps an easing");
    return {FromJson<float>(parts[0]), FromJson<float>(parts[1]),
            parts.size() == 3 ? ReadEase(parts[2]) : Ease::Linear};
}

}  // namespace

// Keys are written even for a curve made from an easing: OutCubic gives [[0, 0, "Linear"], [1, 1,
// "OutCubic"]], which reads back as the same curve.
Json JsonForm<Curve>::Write(const Curve& curve) {
    Json::Array keys;
    for (const Curve::Key& key : curve.Keys()) keys.emplace_back(Json::Array{key.time, key.value, EaseName(key.ease)});
    return keys;
}

void JsonForm<Curve>::Read(const Json& json, Curve& curve, Absent /*absent*/) {
    if (json.IsNull() || json.IsString()) {
        curve = json.IsNull() ? Ease::Linear : ReadEase(json);
        return;
    }
    std::vector<Curve::Key> keys;
    for (const Json& key : json.AsArray()) keys.push_back(ReadKey(key));
    // Assigned only when every key has been read, so an error leaves the curve as it was.
    curve = Curve(keys);
}

}  // namespace corvel
