// Json to and from text. The one file that includes the JSON library, which is slow to compile.

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/json/Json.h"

namespace corvel {
namespace {

/// Copying, comparing and destroying a value all recurse, so its depth has to be bounded.
constexpr std::size_t maxDepth = 200;

/// Builds a Json from the parser's events, whose names are the library's.
class Builder {
public:
    // Filled by Add once a value arrives with no container open, which is the outermost one.
    Json result;

    bool null() { return Add(nullptr); }
    bool boolean(bool flag) { return Add(flag); }
    bool number_integer(std::int64_t number) { return Add(number); }
    bool number_unsigned(std::uint64_t number) {
        // The library reports integers without a minus sign here. One above 2^63 - 1 does not fit
        // Whole, so it is kept as a double and may lose its last digits.
        return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<double>(number));
    }
    bool number_float(double number, const std::string&) { return Add(number); }
    bool string(std::string& text) { return Add(std::move(text)); }
    bool binary(nlohmann::json::binary_t&) { return false; }

    bool start_object(std::size_t) { return Open(true); }
    bool key(std::string& name) {
        // The null holds the place until the member's value arrives; Add then overwrites it.
        open.back().members.emplace_back(std::move(name), nullptr);
        return true;
    }
    bool end_object() { return Close(std::move(open.back().members)); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_array() { return Close(std::move(open.back().items)); }

    bool parse_error(std::size_t position, const std::string&, const std::exception&) {
        // Throwing ends the parse at once, so Parse has no need to look at the result of
        // sax_parse.
        throw JsonError(fmt::format("not valid JSON at byte {}", position));
    }

private:
    struct Container {
        bool isObject;
        Json::Array items;
        Json::Object members;
    };

    bool Open(bool isObject) {
        // Tested before the push: 200 containers may be open at once, and the next one throws.
        if (open.size() == maxDepth) throw JsonError("nested too deeply");
        open.push_back({.isObject = isObject});
        return true;
    }

    // The caller has already moved the contents out of open.back() into the parameter, so the pop
    // loses nothing. It must come before Add, which then sees the parent: in {"a":[1]} the closed
    // list becomes the value of "a".
    bool Close(Json container) {
        open.pop_back();
        return Add(std::move(container));
    }

    bool Add(Json value) {
        if (open.empty()) {
            result = std::move(value);
        } else if (open.back().isObject) {
            open.back().members.back().second = std::move(value);
        } else {
            open.back().items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open;
};

void WriteString(const std::string& text, std::string& out) {
    // Only printable ASCII without quote or backslash can be copied as it stands. Bytes above 127
    // fail the test whether char is signed or not, and an empty text passes it.
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::all_of(text.begin(), text.end(), isPlain)) {
        out.append(1, '"').append(text).append(1, '"');
    } else {
        // The -1 keeps the output on one line, and false leaves non-ASCII characters unescaped.
        // The replace handler matters because the default one throws on invalid UTF-8.
        out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

void WriteReal(double number, std::string& out) {
    const std::string spelling = fmt::to_string(number);
    out += spelling;
    // A whole double such as 7.0 is spelt "7" and would be read back as an integer, so it becomes
    // "7.0". A spelling such as "1e+20" already reads as a real.
    if (spelling.find_first_of(".e") == std::string::npos) out += ".0";
}

void Write(const Json& value, std::string& out) {
    if (value.IsInteger()) {
        out += fmt::format_int(value.AsInteger()).c_str();
    } else if (value.IsString()) {
        WriteString(value.AsString(), out);
    } else if (value.IsBool()) {
        out += value.AsBool() ? "true" : "false";
    } else if (value.IsReal() && std::isfinite(value.AsDouble())) {
        WriteReal(value.AsDouble(), out);
    } else if (value.IsArray()) {
        out += '[';
        for (const char* comma = ""; const Json& item : value.AsArray()) {
            // The exchange yields an empty text for the first item and a comma for each later one,
            // so no comma trails.
            out += std::exchange(comma, ",");
            Write(item, out);
        }
        out += ']';
    } else if (value.IsObject()) {
        out += '{';
        for (const char* comma = ""; const auto& [name, member] : value.AsObject()) {
            out += std::exchange(comma, ",");
            WriteString(name, out);
            out += ':';
            Write(member, out);
        }
        out += '}';
    } else {
        out += "null";
    }
}

}  // namespace

Json Json::Parse(std::string_view text) {
    // The library would take a zero byte for the end of the text, and miss whatever follows it.
    if (text.find('\0') != std::string_view::npos) throw JsonError("not valid JSON: it holds a zero byte");
    Builder builder;
    // The library's default is strict, so anything but whitespace after the first value is an
    // error too.
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::string Json::Dump() const {
    std::string out;
    Write(*this, out);
    return out;
}

}  // namespace corvel
