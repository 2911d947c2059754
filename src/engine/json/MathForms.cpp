#include "engine/json/MathForms.h"

#include <charconv>

namespace corvel {
namespace {

Color ParseHexColor(const std::string& text) {
    const bool hasAlpha = text.size() == 9;
    const char* end = text.data() + text.size();
    std::uint32_t digits = 0;
    if ((text.size() != 7 && !hasAlpha) || text[0] != '#' || std::from_chars(&text[1], end, digits, 16).ptr != end) {
        throw JsonError("expected a colour such as #ff8800");
    }
    return hasAlpha ? Color::Hex(digits >> 8, static_cast<float>(digits & 0xFFU) / 255) : Color::Hex(digits);
}

}  // namespace

Json JsonForm<Vec2>::Write(Vec2 value) {
    return Json::Object{{"x", value.x}, {"y", value.y}};
}

void JsonForm<Vec2>::Read(const Json& json, Vec2& value, Absent absent) {
    if (json.IsNull()) {
        value = Vec2(0);
        return;
    }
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
