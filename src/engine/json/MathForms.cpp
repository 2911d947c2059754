/*
 * Gives vectors and colours their JSON forms. Both are written as objects with a member for each
 * component; reading also takes a short form, and null resets the whole value.
 */
#include "engine/json/MathForms.h"

#include "engine/base/ColorText.h"

namespace corvel {
namespace {

Color ParseHexColor(const std::string& text) {
    if (const std::optional<Color> color = ParseColor(text)) return *color;
    throw JsonError("expected a colour such as #ff8800");
}

}  // namespace

Json JsonForm<Vec2>::Write(Vec2 value) {
    return Json::Object{{"x", value.x}, {"y", value.y}};
}

void JsonForm<Vec2>::Read(const Json& json, Vec2& value, Absent absent) {
    if (json.IsArray()) {
        // Reading the whole list first leaves the value untouched if an item is no number or the
        // count is wrong.
        const auto pair = FromJson<std::vector<float>>(json);
        if (pair.size() != 2) throw JsonError("expected two numbers");
        value = {pair[0], pair[1]};
        return;
    }
    if (json.IsNull()) {
        value = Vec2(0);
        return;
    }
    // A component that the object lacks keeps its value or becomes zero, as `absent` says.
    Members m(json, absent);
    m("x", value.x);
    m("y", value.y);
}

Json JsonForm<Color>::Write(const Color& value) {
    return Json::Object{{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}};
}

void JsonForm<Color>::Read(const Json& json, Color& value, Absent absent) {
    if (json.IsNull() || json.IsString()) {
        value = json.IsNull() ? Color::Clear() : ParseHexColor(json.AsString());
        return;
    }
    Members m(json, absent);
    m("r", value.r);
    m("g", value.g);
    m("b", value.b);
    m("a", value.a);
}

}  // namespace corvel
